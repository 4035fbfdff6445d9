import QtQuick
import Orvane

Item {
    Rectangle { anchors.fill: parent; color: Theme.night }
    Item { objectName: "player" }
    Item { objectName: "spinner" }

    // Four solid lines: a bordered or translucent one would be blended anew over every picture.
    Rectangle { width: parent.width; height: 1; color: Theme.goldDark }
    Rectangle { y: parent.height - 1; width: parent.width; height: 1; color: Theme.goldDark }
    Rectangle { width: 1; height: parent.height; color: Theme.goldDark }
    Rectangle { x: parent.width - 1; width: 1; height: parent.height; color: Theme.goldDark }
}
