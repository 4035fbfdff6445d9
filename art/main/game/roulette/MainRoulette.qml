import QtQuick
import Orvane

Item {
    width: 1280; height: 720

    Picture { anchors.fill: parent; source: "common/felt"; opaque: true }

    // The inside bets have no room for their odds on the board.
    Column {
        x: 22; y: 457
        InsideBetOdds { label: "lbStraight"; pays: "35:1" }
        InsideBetOdds { label: "lbSplit"; pays: "17:1" }
        InsideBetOdds { label: "lbStreet"; pays: "11:1" }
        InsideBetOdds { label: "lbCorner"; pays: "8:1" }
        InsideBetOdds { label: "lbDoubleStreet"; pays: "5:1" }
    }

    // Where the winning number will stand.
    Well {
        x: 1092; y: 73; width: 183; height: 112; radius: Theme.radius
        Picture { anchors.centerIn: parent; width: 140; height: 98; source: "main/lobby/panel/filter/item/RO"; opacity: 0.8 }
    }
}
