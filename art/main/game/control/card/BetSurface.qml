import QtQuick
import Orvane

// The felt of a card table with its spots. It reaches down to the roads, around the status line.
Item {
    id: surface
    // As SpotShape describes them.
    property var spots
    // The origin of the stacks, from which winnings fly.
    property point stacksAt
    property alias markersName: markers.objectName
    property alias stacksName: stacks.objectName
    property alias buttonsName: buttons.objectName
    property alias extraMarkers: extra.data
    readonly property bool titled: english.visible || chinese.visible || vietnamese.visible
    width: 860

    Plate {
        x: -10; y: -7; width: 880; height: surface.height + 7; radius: Theme.radius
        topColor: Theme.feltTop; bottomColor: Theme.feltBottom; edgeColor: Theme.edge
    }
    // The bed of the status line.
    Plate {
        x: 205; y: surface.height - 44; width: 450; height: 38; radius: 19
        topColor: Qt.alpha(Theme.night, 0.35); edgeColor: Theme.hairline

        Picture { anchors.centerIn: parent; width: 28; height: 28; source: "common/logo"; opacity: 0.5 }
    }
    Repeater { model: surface.spots; SpotFace { emblemInSeat: surface.titled || !!spot.mascot } }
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
    SpotTitles { id: english; letter: "E"; spots: surface.spots }
    SpotTitles { id: chinese; letter: "G"; spots: surface.spots }
    SpotTitles { id: vietnamese; letter: "V"; spots: surface.spots }
    // Without titles the emblem moves out of the seat, where chips would cover it, to stand for the name.
    Repeater {
        model: surface.spots
        SpotShape {
            visible: !surface.titled && !spot.mascot

            Picture {
                x: nameBox.x + (nameBox.width - 36) / 2; y: nameBox.y + (nameBox.height - 36) / 2 + 2; width: 36; height: 36
                source: "main/game/control/card/emblem/" + spot.emblem
            }
        }
    }
    SpotStacks { id: stacks; spots: surface.spots; origin: surface.stacksAt }
    SpotButtons { id: buttons; spots: surface.spots }
}
