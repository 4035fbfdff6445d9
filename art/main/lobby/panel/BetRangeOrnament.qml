import QtQuick
import Orvane

// A flourish standing upright at the side of an open list of bet ranges.
Item {
    y: 152
    rotation: 90

    Picture { x: -134; y: -7; width: 140; height: 14; source: "main/lobby/panel/flourish" }
    Picture { x: -10; y: -7; width: 140; height: 14; source: "main/lobby/panel/flourish"; rotation: 180 }
}
