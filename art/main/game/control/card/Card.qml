import QtQuick
import Orvane

Item {
    width: 70; height: 98

    Plate {
        x: 1; y: 1; width: 68; height: 96; radius: 5
        topColor: Theme.blueDark; bottomColor: Theme.panelBottom; edgeColor: Theme.ivory; edgeWidth: 2
        visible: !face.visible

        Picture { anchors.centerIn: parent; width: 46; height: 46; source: "common/logo" }
    }
    Picture { id: face; objectName: "face"; anchors.fill: parent }
}
