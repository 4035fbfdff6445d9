import QtQuick
import Orvane
import ".."

Panel {
    id: panel
    x: 3; width: 460; height: 160

    readonly property color even: "#14b9f2"
    readonly property color odd: "#ff0000"

    Repeater {
        model: 5
        Well {
            x: 5 + 91 * index; y: 5; width: 86; height: 98

            Coins { x: 15; y: 6; diameter: 28; red: index }
            SedieCount { objectName: "tfSd" + index; y: 62; width: 86; height: 34; color: index % 2 ? panel.odd : panel.even }
        }
    }
    Well {
        x: 5; y: 108; width: 222.5; height: 47

        Counts { x: 12; y: 7; diameter: 33; counts: [0, 2, 4] }
        SedieCount { objectName: "tfSdEv"; x: 125; width: 90; height: 47; color: panel.even }
    }
    Well {
        x: 232.5; y: 108; width: 222.5; height: 47

        Counts { x: 12; y: 7; diameter: 33; counts: [1, 3] }
        SedieCount { objectName: "tfSdOd"; x: 125; width: 90; height: 47; color: panel.odd }
    }
}
