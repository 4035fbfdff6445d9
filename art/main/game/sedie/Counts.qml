import QtQuick
import Orvane

// Counts of red coins, as the road marks them.
Row {
    id: row
    property var counts
    property real diameter
    spacing: 2

    Repeater {
        model: row.counts
        Picture {
            width: row.diameter; height: width
            source: "main/game/control/route/" + (modelData % 2 ? "discRed" : "discBlue")

            Label { anchors.fill: parent; text: modelData; size: 0.6 * row.diameter; bold: true }
        }
    }
}
