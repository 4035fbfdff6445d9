import QtQuick
import Orvane

// The ground of a bet spot, with the seat for its chips.
SpotShape {
    property alias emblemInSeat: emblem.visible

    Plate {
        anchors.fill: parent; radius: Theme.radius
        topColor: Qt.darker(spot.tint, 1.3); bottomColor: Qt.darker(spot.tint, 2.9); edgeColor: Theme.gold
    }
    Plate { anchors { fill: parent; margins: 4 } radius: 5; edgeColor: Theme.hairline }
    Plate {
        x: seat.x; y: seat.y; width: chip; height: chip; radius: chip / 2
        topColor: Qt.alpha(Theme.night, 0.45); bottomColor: Qt.alpha(Theme.night, 0.2); edgeColor: Theme.edge

        Picture { id: emblem; anchors.centerIn: parent; width: 36; height: 36; source: "main/game/control/card/emblem/" + spot.emblem }
    }
    Picture {
        visible: !!spot.mascot; source: spot.mascot ?? ""
        x: spot.mirrored ? parent.width - width - 10 : 10; y: 4; width: height; height: parent.height - 8
    }
}
