import QtQuick
import Orvane

// The felt of a card table with its spots. It reaches down to the roads, around the status line.
Item {
    id: surface
    // As SpotShape describes them.
    property var spots
    property point dealer
    property alias markersName: markers.objectName
    property alias stacksName: stacks.objectName
    property alias buttonsName: buttons.objectName
    property alias extraMarkers: extra.data
    width: 860

    Plate {
        x: -10; y: -7; width: 880; height: surface.height + 7; radius: Theme.radius
        topColor: Theme.feltTop; bottomColor: Theme.feltBottom; edgeColor: Theme.edge
    }
    // The bed of the status line.
    Plate {
        x: 205; y: surface.height - 43; width: 450; height: 38; radius: 19
        topColor: Qt.alpha(Theme.night, 0.35); edgeColor: Theme.hairline

        Picture { anchors.centerIn: parent; width: 28; height: 28; source: "common/logo"; opacity: 0.5 }
    }
    Repeater { model: surface.spots; SpotFace {} }
    Item {
        id: markers

        Repeater { model: surface.spots; SpotMarker {} }
        Item { id: extra }
    }
    Repeater {
        model: surface.spots
        SpotShape {
            Label { x: oddsBox.x; y: oddsBox.y; width: oddsBox.width; height: oddsBox.height; text: spot.odds; bold: true; size: 18; color: Theme.goldLight }
        }
    }
    Repeater {
        model: ["E", "G", "V"]
        Item {
            id: title
            readonly property string letter: modelData
            objectName: "title" + letter
            visible: false

            // Only the language in use builds its names.
            Repeater {
                model: title.visible ? surface.spots : []
                SpotShape {
                    Label {
                        x: nameBox.x; y: nameBox.y; width: nameBox.width; height: nameBox.height
                        text: spot.names[title.letter]; bold: true
                        size: text.includes("\n") ? 17 : parent.width < 180 ? Theme.heading : 30
                    }
                }
            }
        }
    }
    SpotStacks { id: stacks; spots: surface.spots; dealer: surface.dealer }
    SpotButtons { id: buttons; spots: surface.spots }
}
