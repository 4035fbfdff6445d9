import QtQuick
import Orvane

Row {
    id: switches
    property real switchWidth: 97
    spacing: 6

    component Switch: PushButton {
        property alias offMark: mark.objectName
        height: 48; iconCentred: true

        Picture { id: mark; anchors.centerIn: parent; width: 40; height: 40; source: "common/icons/off" }
    }

    Switch { objectName: "btnSound"; width: switches.switchWidth; icon: "sound"; offMark: "soundIcon" }
    Switch { objectName: "btnMusic"; width: switches.switchWidth; icon: "music"; offMark: "musicIcon" }
}
