import QtQuick

// A place for the chips of each spot, and the point that winnings come from: 15 px left of and 100 px
// above the stacks' origin, in the video.
Item {
    id: stacks
    property alias spots: places.model
    // Where the stacks' origin stands on the surface. The places keep the spots' own positions.
    property point origin
    x: origin.x; y: origin.y

    Item {
        x: -stacks.origin.x; y: -stacks.origin.y

        Repeater {
            id: places
            SpotShape {
                Item { objectName: spot.type; x: seat.x; y: seat.y; width: chip; height: chip }
            }
        }
    }
    Item { objectName: "dealer"; x: -15; y: -100 }
}
