import QtQuick
import Orvane

Panel {
    x: 4; width: 212; height: 160

    Grid {
        x: 5; y: 5; columns: 3; spacing: 2

        Repeater {
            model: 6
            RoadPaper {
                width: 66; height: 74

                Picture { x: 10; y: 3; width: 46; height: 46; source: "main/game/control/face/face" + (index + 1) }
                Label { objectName: "tf" + (index + 1); y: 47; width: 66; height: 26; bold: true; color: "#000000" }
            }
        }
    }
}
