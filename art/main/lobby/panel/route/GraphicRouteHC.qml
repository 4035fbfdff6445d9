import QtQuick
import Orvane

GraphicRoute { gridPitch: 45 }
