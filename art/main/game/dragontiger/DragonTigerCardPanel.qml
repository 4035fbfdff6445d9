import QtQuick
import Orvane
import "../control/card"

Item {
    width: 793; height: 100

    Hand { id: dragon; x: 121.55; width: 185; pointsWidth: 110; tint: Theme.red; pointsName: "tfD"; cards: ["dragon"] }
    Hand { id: tiger; x: 486.55; width: 185; pointsWidth: 110; tint: Theme.amber; pointsName: "tfT"; cards: ["tiger"]; mirrored: true }
    HandTitles { objectName: "titleE"; leftHand: dragon; rightHand: tiger; size: Theme.body; leftName: "DRAGON"; rightName: "TIGER" }
    HandTitles { objectName: "titleG"; leftHand: dragon; rightHand: tiger; size: Theme.body; leftName: "龙"; rightName: "虎" }
    HandTitles { objectName: "titleV"; leftHand: dragon; rightHand: tiger; size: Theme.body; leftName: "RỒNG"; rightName: "HỔ" }
}
