import QtQuick
import Orvane

Row {
    id: switches
    property real switchWidth: 97
    spacing: 6

    MuteSwitch { objectName: "btnSound"; width: switches.switchWidth; icon: "sound"; offMark: "soundIcon" }
    MuteSwitch { objectName: "btnMusic"; width: switches.switchWidth; icon: "music"; offMark: "musicIcon" }
}
