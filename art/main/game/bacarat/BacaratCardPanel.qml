import QtQuick
import Orvane
import "../control/card"

// The room between the hands is left open for the insurance spots.
Item {
    width: 848; height: 100

    Hand { id: player; x: -4; width: 289; pointsWidth: 76; tint: Theme.blue; pointsName: "tfP"; cards: ["player2", "player1", "player5"] }
    Hand { id: banker; x: 563; width: 289; pointsWidth: 76; tint: Theme.red; pointsName: "tfB"; cards: ["banker3", "banker4", "banker6"]; mirrored: true }
    HandTitles { objectName: "titleE"; leftHand: player; rightHand: banker; leftName: "PLAYER"; rightName: "BANKER" }
    HandTitles { objectName: "titleG"; leftHand: player; rightHand: banker; leftName: "闲"; rightName: "庄"; size: 22 }
    HandTitles { objectName: "titleV"; leftHand: player; rightHand: banker; leftName: "CON"; rightName: "CÁI" }
}
