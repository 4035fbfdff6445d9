import QtQuick
import Orvane

// The tray of one side's cards, with its points at the end that faces the other side.
Plate {
    id: hand
    property color tint
    property bool mirrored: false
    // The names of the card places, from the points outwards.
    property alias cards: places.model
    property alias pointsName: points.objectName
    property real pointsWidth: 64

    height: 100; radius: Theme.radius
    topColor: Qt.alpha(Qt.darker(tint, 2), 0.92); bottomColor: Qt.alpha(Theme.panelBottom, 0.92); edgeColor: Theme.edge

    Label {
        id: points
        x: hand.mirrored ? 2 : hand.width - width - 2; y: 28; width: hand.pointsWidth; height: 66
        size: 54; bold: true; color: Theme.goldLight
    }
    Repeater {
        id: places
        Item {
            readonly property real offset: hand.pointsWidth + 2 + index * 69
            x: hand.mirrored ? offset : hand.width - offset - 70; y: 1; width: 70; height: 98; scale: 0.92

            Plate { x: 2; y: 2; width: 66; height: 94; radius: 5; topColor: Qt.alpha(Theme.night, 0.35); edgeColor: Theme.hairline }
            Item { objectName: modelData }
        }
    }
}
