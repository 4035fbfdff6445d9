import QtQuick
import Orvane

// A row of the numbers, at the end of the block.
Box {
    property real blockRight
    property real cellWidth
    property real cellHeight
    x: blockRight; width: 2 * cellWidth; height: cellHeight; odds: "2:1"
}
