import QtQuick
import Orvane
import "../control/card"

Panel {
    width: 190; height: 376

    Column {
        x: 8; y: 8; spacing: 4

        AskButton { objectName: "btnBanker"; captionName: "lbAskBanker"; hintPrefix: "askB_"; tint: Theme.red; markColor: "Red" }
        AskButton { objectName: "btnPlayer"; captionName: "lbAskPlayer"; hintPrefix: "askP_"; tint: Theme.blue; markColor: "Blue" }
        Item { width: 1; height: 2 }
        Statistic { name: "Banker"; color: Theme.countRed }
        Statistic { name: "Player"; color: Theme.countBlue }
        Statistic { name: "Tie"; color: Theme.countGreen }
        Statistic { name: "BankerP"; color: Theme.countRed }
        Statistic { name: "PlayerP"; color: Theme.countBlue }
    }
}
