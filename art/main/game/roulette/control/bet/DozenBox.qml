import QtQuick
import Orvane

// A dozen, under four columns of the numbers. The streets take the top of its box, so its print stands lower.
Box {
    property real blockBottom
    property real cellWidth
    y: blockBottom; width: 4 * cellWidth; height: 68; printDrop: 6; odds: "2:1"
}
