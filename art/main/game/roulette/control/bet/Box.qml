import QtQuick
import Orvane

// An outside bet: a title or an emblem over its odds, with the stack beside them.
Cell {
    id: box

    property alias title: title.text
    // The name of the title, where code fills it in the player's language.
    property alias label: title.objectName
    property string emblem
    property real printDrop: 0
    property alias odds: odds.text

    topColor: Theme.feltTop; bottomColor: Theme.feltBottom
    stackAt: Qt.point(width - (width > 200 ? 70 : 21), height / 2 + printDrop)

    Item {
        parent: lettering
        // A narrow box centres its print in the room that its stack leaves.
        x: box.x + (box.width > 200 ? box.width / 2 : box.stackAt.x / 2 - 10)
        y: box.y + box.height / 2 + box.printDrop

        Label { id: title; x: -45; y: -23; width: 90; height: 28; size: Theme.body; bold: true; color: Theme.ivory }
        Picture { visible: box.emblem !== ""; x: -30; y: -24; width: 60; height: 30; source: "main/game/roulette/control/bet/" + box.emblem }
        Lettering { id: odds; x: -50; y: 5; width: 100; height: 20; font.pixelSize: Theme.caption; color: Theme.gold }
    }
}
