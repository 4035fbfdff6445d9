import QtQuick
import Orvane

// A position with a field of its own on the felt, which lights up when it wins.
Position {
    id: cell

    property alias topColor: field.topColor
    property alias bottomColor: field.bottomColor

    Plate {
        id: field
        parent: felt
        x: cell.x; y: cell.y; width: cell.width; height: cell.height
        edgeColor: Theme.gold
    }
    Plate {
        parent: highLight
        objectName: cell.objectName
        x: cell.x - 1; y: cell.y - 1; width: cell.width + 2; height: cell.height + 2
        topColor: Qt.alpha(Theme.goldLight, 0.38); bottomColor: Qt.alpha(Theme.goldLight, 0.08)
        edgeColor: Theme.glow; edgeWidth: 4; radius: 4
    }
}
