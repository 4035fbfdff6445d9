import QtQuick
import Orvane

Panel {
    width: 189; height: 204

    Item { objectName: "currency"; x: 94.5; y: 32 }

    Label { objectName: "lbBalance"; x: 10; y: 56; width: 169; height: 24; size: Theme.caption; color: Theme.textMuted }
    Well {
        x: 10; y: 80; width: 169; height: 42
        Label { objectName: "tfBalance"; anchors { fill: parent; margins: 4 } size: Theme.heading; bold: true; color: Theme.goldLight }
    }
    Label { objectName: "lbBetAmount"; x: 10; y: 128; width: 169; height: 24; size: Theme.caption; color: Theme.textMuted }
    Well {
        x: 10; y: 152; width: 169; height: 42
        Label { objectName: "tfBetAmount"; anchors { fill: parent; margins: 4 } size: Theme.heading; bold: true; text: "0" }
    }
}
