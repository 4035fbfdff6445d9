import QtQuick

// Covers the box of a spot.
Item {
    property rect box
    x: box.x; y: box.y; width: box.width; height: box.height
}
