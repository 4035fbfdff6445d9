import QtQuick
import Orvane

// The ground of an open list of bet ranges. It covers the tile down to the road, and no tap passes through.
Item {
    component Ornament: Item {
        y: 152
        rotation: 90

        Picture { x: -134; y: -7; width: 140; height: 14; source: "main/lobby/panel/flourish" }
        Picture { x: -10; y: -7; width: 140; height: 14; source: "main/lobby/panel/flourish"; rotation: 180 }
    }

    Panel { x: -60.5; width: 420; height: 304; edgeColor: Theme.gold }
    Ornament { x: -29.5 }
    Ornament { x: 329.5 }
}
