import QtQuick
import Orvane

Item {
    width: 1280
    height: 720

    Plate { anchors.fill: parent; topColor: Theme.veil; blocksTaps: true }
    Panel {
        anchors.centerIn: parent
        width: 560
        height: 300

        Picture { source: "common/icons/warning"; x: 24; y: 18; width: 32; height: 32 }
        Label {
            objectName: "lbTitle"
            x: 68; y: 12; width: 468; height: 44
            align: Text.AlignLeft
            size: Theme.heading
            bold: true
            color: Theme.alertTitle
        }
        Plate {
            x: 20; y: 66; width: 520; height: 140
            topColor: Theme.ivory
            bottomColor: Theme.ivoryShade
            edgeColor: Theme.gold
            edgeWidth: 2
            radius: 6

            Label {
                objectName: "tfMsg"
                anchors { fill: parent; margins: 14 }
                wrapMode: Text.Wrap
                size: Theme.heading
                bold: true
                color: Theme.alertText
            }
        }
        PushButton {
            objectName: "btnClose"
            x: 180; y: 226; width: 200; height: 54
            Caption { objectName: "lbClose" }
        }
    }
}
