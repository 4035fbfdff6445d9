import QtQuick
import Orvane
import "../control/card"

Item {
    width: 793; height: 100

    component Titles: HandTitles { leftHand: dragon; rightHand: tiger; size: Theme.body }

    Hand { id: dragon; x: 121.55; width: 185; pointsWidth: 110; tint: Theme.red; pointsName: "tfD"; cards: ["dragon"] }
    Hand { id: tiger; x: 486.55; width: 185; pointsWidth: 110; tint: Theme.amber; pointsName: "tfT"; cards: ["tiger"]; mirrored: true }
    Titles { objectName: "titleE"; leftName: "DRAGON"; rightName: "TIGER" }
    Titles { objectName: "titleG"; leftName: "龙"; rightName: "虎" }
    Titles { objectName: "titleV"; leftName: "RỒNG"; rightName: "HỔ" }
}
