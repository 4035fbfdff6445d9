import QtQuick
import Orvane
import "../bacarat"
import "../control/card"

BacaratSurface {
    id: surface
    // Between the two hands of the card panel, each seat on the side that faces the other spot. A seat
    // stands low enough for a stack of two chips under the panel's top, and leaves the cap a row of its own.
    readonly property var insurance: [
        { type: "InsPlayer", box: Qt.rect(295, -110, 133, 100), tint: Theme.blue, emblem: "shield", seatY: 13 },
        { type: "InsBanker", box: Qt.rect(432, -110, 133, 100), tint: Theme.red, emblem: "shield", seatY: 13, mirrored: true }
    ]

    markersName: "bacInsResultControl"
    stacksName: "bacInsBetChipContainer"
    buttonsName: "bacInsBetButtonControl"
    extraMarkers: Repeater {
        model: surface.insurance
        SpotFace {
            objectName: spot.type

            Plate { anchors { fill: parent; margins: -3 } radius: 11; edgeColor: Qt.alpha(Theme.amber, 0.85); edgeWidth: 3 }
            Plate { anchors.fill: parent; radius: Theme.radius; edgeColor: Theme.goldLight; edgeWidth: 2 }
        }
    }

    Item {
        objectName: "insOdd"

        InsOddSide { modelData: surface.insurance[0]; titlePrefix: "pOddTitle"; capName: "tfPlayer" }
        InsOddSide { modelData: surface.insurance[1]; titlePrefix: "bOddTitle"; capName: "tfBanker" }
    }
    // Their origin is at the middle of their top edge.
    SpotStacks { objectName: "insBetChipContainer"; spots: surface.insurance; origin: Qt.point(430, -110) }
    SpotButtons { objectName: "insBetButtonControl"; spots: surface.insurance }
}
