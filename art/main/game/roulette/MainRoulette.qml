import QtQuick
import Orvane

Item {
    width: 1280; height: 720

    component Odds: Item {
        property alias label: name.objectName
        property alias pays: pays.text
        width: 155; height: 17

        Label { id: name; width: 110; height: 17; size: Theme.caption; color: Theme.ivoryShade; align: Text.AlignLeft }
        Label { id: pays; x: 110; width: 45; height: 17; size: Theme.caption; bold: true; color: Theme.gold; align: Text.AlignRight }
    }

    Picture { anchors.fill: parent; source: "common/felt"; opaque: true }

    // The inside bets have no room for their odds on the board.
    Column {
        x: 22; y: 457
        Odds { label: "lbStraight"; pays: "35:1" }
        Odds { label: "lbSplit"; pays: "17:1" }
        Odds { label: "lbStreet"; pays: "11:1" }
        Odds { label: "lbCorner"; pays: "8:1" }
        Odds { label: "lbDoubleStreet"; pays: "5:1" }
    }

    // Where the winning number will stand.
    Well {
        x: 1092; y: 73; width: 183; height: 112; radius: Theme.radius
        Picture { anchors.centerIn: parent; width: 140; height: 98; source: "main/lobby/panel/filter/item/RO"; opacity: 0.8 }
    }
}
