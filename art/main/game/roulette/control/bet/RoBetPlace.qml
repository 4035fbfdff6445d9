import QtQuick
import Orvane

// The layout. Each position is declared once, as its button, and lends its place to the layers beneath.
Item {
    id: board
    width: 1080; height: 354

    // The block of the numbers 1 to 36.
    readonly property real blockX: 78
    readonly property real blockY: 5
    readonly property real cellWidth: 71
    readonly property real cellHeight: 74
    readonly property real blockRight: blockX + 12 * cellWidth
    readonly property real blockBottom: blockY + 3 * cellHeight
    readonly property real zeroX: blockX - cellWidth
    // How thick a line between cells is to a finger.
    readonly property real lineReach: 30

    Item { id: felt }
    Item { id: highLight; objectName: "highLight" }
    Item { id: lettering }
    Item { id: stacks; objectName: "stacks" }
    Item {
        objectName: "buttons"

        // One pressed look serves all positions.
        Rectangle {
            property rect covers
            objectName: "touched"; visible: false
            x: covers.x; y: covers.y; width: covers.width; height: covers.height
            color: Theme.goldLight; opacity: 0.4
        }

        NumberCell {
            number: 0
            x: board.zeroX; y: board.blockY; height: 3 * board.cellHeight
            topColor: Theme.green; bottomColor: Theme.greenDark
        }
        Repeater {
            model: 36
            NumberCell {
                required property int index
                number: index + 1
                x: board.blockX + Math.floor(index / 3) * width; y: board.blockY + (2 - index % 3) * height
            }
        }

        RowBox { objectName: "row3"; blockRight: board.blockRight; cellWidth: board.cellWidth; cellHeight: board.cellHeight; y: board.blockY; label: "lbRow3" }
        RowBox { objectName: "row2"; blockRight: board.blockRight; cellWidth: board.cellWidth; cellHeight: board.cellHeight; y: board.blockY + height; label: "lbRow2" }
        RowBox { objectName: "row1"; blockRight: board.blockRight; cellWidth: board.cellWidth; cellHeight: board.cellHeight; y: board.blockY + 2 * height; label: "lbRow1" }

        DozenBox { objectName: "group1_12"; blockBottom: board.blockBottom; cellWidth: board.cellWidth; x: board.blockX; label: "lbDozen1" }
        DozenBox { objectName: "group2_12"; blockBottom: board.blockBottom; cellWidth: board.cellWidth; x: board.blockX + width; label: "lbDozen2" }
        DozenBox { objectName: "group3_12"; blockBottom: board.blockBottom; cellWidth: board.cellWidth; x: board.blockX + 2 * width; label: "lbDozen3" }

        EvenMoneyBox { objectName: "group1_18"; blockBottom: board.blockBottom; cellWidth: board.cellWidth; x: board.blockX; title: "1-18" }
        EvenMoneyBox { objectName: "even"; blockBottom: board.blockBottom; cellWidth: board.cellWidth; x: board.blockX + width; label: "lbEven" }
        EvenMoneyBox { objectName: "red"; blockBottom: board.blockBottom; cellWidth: board.cellWidth; x: board.blockX + 2 * width; emblem: "diamondRed" }
        EvenMoneyBox { objectName: "black"; blockBottom: board.blockBottom; cellWidth: board.cellWidth; x: board.blockX + 3 * width; emblem: "diamondBlack" }
        EvenMoneyBox { objectName: "odd"; blockBottom: board.blockBottom; cellWidth: board.cellWidth; x: board.blockX + 4 * width; label: "lbOdd" }
        EvenMoneyBox { objectName: "group19_36"; blockBottom: board.blockBottom; cellWidth: board.cellWidth; x: board.blockX + 5 * width; title: "19-36" }

        // Splits, corners and trios, seven for each street: five on the line before it and two within it.
        Repeater {
            model: 84
            Line {
                required property int index
                objectName: "p" + (index + 1)
                column: 2 * Math.floor(index / 7) + (index % 7 < 5 ? 0 : 1)
                row: index % 7 < 5 ? index % 7 : 2 * (index % 7) - 9
            }
        }
        // Six-lines and streets take turns along the lower edge.
        Repeater {
            model: 24
            Line {
                required property int index
                objectName: (index % 2 ? "col1_" : "col2_") + Math.floor(index / 2)
                column: index; row: 5
            }
        }
    }
}
