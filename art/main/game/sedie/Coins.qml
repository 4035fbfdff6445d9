import QtQuick
import Orvane

// Four coins in a square, the red ones first.
Grid {
    id: coins
    property int red
    property real diameter
    columns: 2

    Repeater {
        model: 4
        Picture { width: coins.diameter; height: width; source: index < coins.red ? "component/coinRed" : "component/coinWhite" }
    }
}
