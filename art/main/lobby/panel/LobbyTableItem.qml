import QtQuick
import Orvane

Panel {
    width: 420
    height: 450

    Label {
        objectName: "tfName"
        x: 12; y: 3; width: 398; height: 34
        align: Text.AlignLeft
        size: 24
        bold: true
        spacing: 0.6
        color: Theme.goldLight
    }
    Picture { x: 8; y: 40; width: 120; height: 150; source: "main/lobby/panel/noDealer" }

    Well {
        x: 139; y: 62; width: 132; height: 48
        LobbyTableKey { objectName: "lbShoe"; height: parent.height }
        LobbyTableValue { objectName: "tfShoe"; height: parent.height }
    }
    Well {
        x: 139; y: 120; width: 132; height: 48
        LobbyTableKey { objectName: "lbDeal"; height: parent.height }
        LobbyTableValue { objectName: "tfDeal"; height: parent.height }
    }

    Picture { x: 8; y: 197; width: 405; height: 104; source: "main/lobby/panel/apron" }
}
