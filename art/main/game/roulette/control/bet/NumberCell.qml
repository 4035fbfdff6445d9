import QtQuick
import Orvane

Cell {
    id: cell

    property int number
    property bool red: false

    objectName: "num" + number
    width: board.cellWidth; height: board.cellHeight
    topColor: red ? Theme.red : Theme.blackLight
    bottomColor: red ? Theme.redDark : Theme.night

    Lettering {
        parent: lettering
        x: cell.x; y: cell.y; width: cell.width; height: cell.height
        text: cell.number; font.pixelSize: 32
    }
}
