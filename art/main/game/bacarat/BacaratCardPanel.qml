import QtQuick
import Orvane
import "../control/card"

// The room between the hands is left open for the insurance spots.
Item {
    width: 848; height: 100

    component Titles: HandTitles { leftHand: player; rightHand: banker }

    Hand { id: player; x: -4; width: 289; pointsWidth: 76; tint: Theme.blue; pointsName: "tfP"; cards: ["player2", "player1", "player5"] }
    Hand { id: banker; x: 563; width: 289; pointsWidth: 76; tint: Theme.red; pointsName: "tfB"; cards: ["banker3", "banker4", "banker6"]; mirrored: true }
    Titles { objectName: "titleE"; leftName: "PLAYER"; rightName: "BANKER" }
    Titles { objectName: "titleG"; leftName: "闲"; rightName: "庄"; size: 22 }
    Titles { objectName: "titleV"; leftName: "CON"; rightName: "CÁI" }
}
