import QtQuick
import Orvane

// An even-money bet, in the row under the dozens.
Box {
    property real blockBottom
    property real cellWidth
    y: blockBottom + 68; width: 2 * cellWidth; height: 56; odds: "1:1"
}
