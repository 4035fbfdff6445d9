import QtQuick
import Orvane

Panel {
    id: board
    // Twelve columns are drawn a little smaller, to keep clear of the big road.
    property int beadColumns: 11
    width: 1270; height: 160

    BoardRoad {
        name: "routeBreadPlate"; x: 5; y: 5; width: Math.max(284, 25 * board.beadColumns); height: 150; gridPitch: 25
        scale: 284 / width; transformOrigin: Item.Left
    }
    BoardRoad { name: "routeBigRoad"; x: 293.5; y: 5; width: 495 }
    BoardRoad { name: "routeBigEyeBoyType1"; x: 793.45; y: 5 }
    BoardRoad { name: "routeBigEyeBoyType2"; x: 293.5; y: 79.95; width: 495 }
    BoardRoad { name: "routeBigEyeBoyType3"; x: 793.45; y: 79.95 }
    Rectangle { x: 293; y: 79; width: 971; height: 1; color: Theme.panelBottom }
}
