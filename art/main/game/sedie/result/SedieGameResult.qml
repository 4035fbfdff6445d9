import QtQuick
import Orvane
import "../../../../component"

Panel {
    width: 190; height: 62

    Repeater {
        model: 4
        Item {
            x: 29 + 44 * index; y: 31

            Well { x: -19; y: -19; width: 38; height: 38; radius: 19 }
            Coin { objectName: "Sd0" + index; diameter: 46 }
        }
    }
}
