import QtQuick
import Orvane

// The ground of an open list of bet ranges. It covers the tile down to the road, and no tap passes through.
Item {
    Panel { x: -60.5; width: 420; height: 304; edgeColor: Theme.gold }
    BetRangeOrnament { x: -29.5 }
    BetRangeOrnament { x: 329.5 }
}
