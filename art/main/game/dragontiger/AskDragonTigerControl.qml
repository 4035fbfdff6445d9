import QtQuick
import Orvane
import "../control/card"

Panel {
    width: 190; height: 376

    Column {
        x: 8; y: 8; spacing: 4

        AskButton { objectName: "btnDra"; captionName: "lbAskDra"; hintPrefix: "askDra_"; tint: Theme.red; markColor: "Red" }
        AskButton { objectName: "btnTig"; captionName: "lbAskTig"; hintPrefix: "askTig_"; tint: Theme.amber; markColor: "Amber" }
        Row {
            x: 15; height: 66; spacing: 24

            Picture { y: 3; width: 60; height: 60; source: "main/game/dragontiger/dragon" }
            Picture { y: 3; width: 60; height: 60; source: "main/game/dragontiger/tiger" }
        }
        Statistic { name: "Dra"; height: 38; color: Theme.countRed }
        Statistic { name: "Tig"; height: 38; color: Theme.countYellow }
        Statistic { name: "Tie"; height: 38; color: Theme.countGreen }
    }
}
