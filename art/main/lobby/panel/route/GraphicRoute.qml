import QtQuick
import Orvane

RoadPaper { width: 405; height: 135; gridPitch: 22.5 }
