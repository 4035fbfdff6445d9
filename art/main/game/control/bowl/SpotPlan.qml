import QtQuick

// Where the title and the stack of a bowl spot stand in its box. The title stands large beside the stack
// of a major spot, at the top beside a stack that stands right of the middle, and across the top above
// any other.
QtObject {
    property var spot
    property real chipSize
    property real footer

    readonly property bool titleBeside: !!spot.major || spot.stack.x > spot.box.width / 2
    readonly property rect titleBox: Qt.rect(
        8, 3,
        spot.major ? spot.stack.x - chipSize : titleBeside ? spot.stack.x - chipSize / 2 - 12 : spot.box.width - 16,
        spot.major ? spot.box.height - footer : 26)
    // A stack keeps inside its box, and below a title above it.
    readonly property real stackRoom: spot.stack.y - chipSize / 2 - (titleBeside ? 0 : titleBox.y + titleBox.height)
    // A major spot's seat stands low, for a stack of three chips, in a break of its footer.
    readonly property bool seatInFooter: !!spot.major
    readonly property real footerBreak: seatInFooter ? spot.stack.x - chipSize / 2 - 6 : spot.box.width - 5
    readonly property real footerResume: spot.stack.x + chipSize / 2 + 6
    // The pool keeps right of the odds, and of a seat in the footer.
    readonly property real poolX: seatInFooter ? footerResume + 6 : 74
}
