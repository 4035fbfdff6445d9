import QtQuick
import Orvane
import "../control/card"

BetSurface {
    height: 134
    stacksAt: Qt.point(430, 11)
    markersName: "draTigResultControl"
    stacksName: "draTigChipContainer"
    buttonsName: "draTigBetButtonControl"
    spots: [
        { type: "Dragon", box: Qt.rect(-4, 0, 344, 85), tint: Theme.red, emblem: "card", odds: "1 : 1",
          names: { E: "DRAGON", G: "龙", V: "RỒNG" }, mascot: "main/game/dragontiger/dragon" },
        { type: "Tie", box: Qt.rect(345, 0, 170, 85), tint: Theme.green, emblem: "tie", odds: "8 : 1",
          names: { E: "TIE", G: "和", V: "HÒA" } },
        { type: "Tiger", box: Qt.rect(520, 0, 344, 85), tint: Theme.amber, emblem: "card", odds: "1 : 1",
          names: { E: "TIGER", G: "虎", V: "HỔ" }, mascot: "main/game/dragontiger/tiger", mirrored: true }
    ]
}
