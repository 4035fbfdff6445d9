import QtQuick
import Orvane

Item {
    Rectangle { anchors.fill: parent; color: Theme.night }
    Item { objectName: "player" }
    Item { objectName: "spinner" }

    // Four lines, since a bordered rectangle would be blended over every picture.
    Rectangle { width: parent.width; height: 1; color: Theme.edge }
    Rectangle { y: parent.height - 1; width: parent.width; height: 1; color: Theme.edge }
    Rectangle { width: 1; height: parent.height; color: Theme.edge }
    Rectangle { x: parent.width - 1; width: 1; height: parent.height; color: Theme.edge }
}
