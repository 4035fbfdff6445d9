import QtQuick

// A place for the chips of each spot, and the point that winnings come from.
Item {
    property alias spots: places.model
    property point dealer

    Repeater {
        id: places
        SpotShape {
            Item { objectName: spot.type; x: seat.x; y: seat.y; width: chip; height: chip }
        }
    }
    Item { objectName: "dealer"; x: parent.dealer.x; y: parent.dealer.y }
}
