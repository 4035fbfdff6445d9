import QtQuick
import Orvane

Item {
    width: 1280
    height: 720

    Plate { anchors.fill: parent; topColor: Theme.veil; blocksTaps: true }
    Panel {
        anchors.centerIn: parent
        width: 640
        height: 300

        Label {
            objectName: "lbTitle"
            x: 24; y: 14; width: 592; height: 46
            size: Theme.heading
            bold: true
            color: Theme.goldLight
        }
        Well {
            x: 24; y: 68; width: 592; height: 136

            Label {
                objectName: "tfMsg"
                anchors { fill: parent; margins: 14 }
                wrapMode: Text.Wrap
                size: Theme.heading
            }
        }
        PushButton {
            objectName: "btnOk"
            x: 220; y: 224; width: 200; height: 54
            Caption { objectName: "lbOk" }
        }
    }
}
