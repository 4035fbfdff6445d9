import QtQuick
import Orvane

// The ground of an open list of bet ranges. It dims the tile around it, and no tap passes through.
Item {
    Plate { x: -59.5; y: 1; width: 418; height: 303; radius: Theme.radius; topColor: Theme.veil; blocksTaps: true }
    Panel { x: -4.5; width: 308; height: 304 }
}
