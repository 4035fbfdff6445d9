import QtQuick
import Orvane

// A switch whose mark, named by `offMark`, crosses out its icon while it is off.
PushButton {
    property alias offMark: mark.objectName
    height: 48; iconCentred: true

    Picture { id: mark; anchors.centerIn: parent; width: 40; height: 40; source: "common/icons/off" }
}
