import QtQuick
import Orvane

Item {
    Rectangle { anchors.fill: parent; color: Theme.night }
    Item { objectName: "player" }
    Item { objectName: "spinner" }
    Rectangle { anchors.fill: parent; color: "transparent"; border.color: Theme.edge }
}
