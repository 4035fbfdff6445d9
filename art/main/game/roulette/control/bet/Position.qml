import QtQuick
import Orvane

// A bet position of RoBetPlace: its button, and the place of its stack.
Button {
    id: position

    // What lights up under a finger.
    property rect covers: Qt.rect(x, y, width, height)
    property point stackAt: Qt.point(width / 2, height / 2)

    Item {
        parent: stacks
        objectName: position.objectName
        x: Math.round(position.x + position.stackAt.x - width / 2); y: position.y + position.stackAt.y - height / 2
        z: y // Stacks grow upwards, so the nearer one stands in front.
        width: 38; height: 38
        // Positions lie half a cell apart: a stack may rise until its top chip reaches the middle of the
        // position above, where that one's print and chips stand.
        readonly property real room: board.cellHeight / 2 - height / 2
    }
}
