import QtQuick
import Orvane

Item {
    width: 175
    height: 139

    PushButton { objectName: "button"; anchors.fill: parent; topColor: Theme.panelTop; bottomColor: Theme.panelBottom }
    Picture {
        objectName: "glow"
        anchors { fill: parent; margins: -5 }
        source: "main/lobby/panel/filter/glow"
        opacity: 0
    }
}
