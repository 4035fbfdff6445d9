import QtQuick
import "../control/card"

RoadBoard { beadColumns: 12 }
