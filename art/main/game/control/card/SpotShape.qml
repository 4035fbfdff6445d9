import QtQuick
import Orvane

// Where a bet spot lies, and where its chips, name and odds stand in it. A tall spot has its chips over
// the texts; a flat one has them side by side.
Item {
    // type, box, tint, emblem, odds and names; if wanted, mirrored, seatY, the seat's size and a mascot.
    required property var modelData
    readonly property var spot: modelData
    readonly property bool tall: height > 100
    readonly property real chip: spot.chip ?? 59
    readonly property real pad: spot.mascot ? 20 : 7
    readonly property rect seat: tall ? Qt.rect((width - chip) / 2, 9, chip, chip)
                                      : Qt.rect(spot.mirrored ? pad : width - chip - pad, spot.seatY ?? (height - chip) / 2, chip, chip)
    readonly property real textWidth: tall ? width - 20 : width - chip - pad - 10 - (spot.mascot ? height : 0)
    readonly property real textX: tall ? 10 : spot.mirrored ? chip + pad + 4 : seat.x - 4 - textWidth
    readonly property rect nameBox: tall ? Qt.rect(textX, 68, textWidth, 38) : Qt.rect(textX, 7, textWidth, height - 38)
    readonly property rect oddsBox: Qt.rect(textX, height - 31, textWidth, 24)

    x: spot.box.x; y: spot.box.y; width: spot.box.width; height: spot.box.height
}
