import QtQuick
import Orvane
import "../control/card"

BetSurface {
    height: 141
    stacksAt: Qt.point(430, 43)
    spots: [
        { type: "Player", box: Qt.rect(-4, 0, 200, 135), tint: Theme.blue, emblem: "player", odds: "1 : 1",
          names: { E: "PLAYER", G: "闲", V: "NHÀ CON" } },
        { type: "PlayerP", box: Qt.rect(201, 0, 152, 92), tint: Theme.blue, emblem: "pair", odds: "11 : 1",
          names: { E: "PLAYER\nPAIR", G: "闲对", V: "CON\nĐÔI" } },
        { type: "Tie", box: Qt.rect(358, 0, 144, 92), tint: Theme.green, emblem: "tie", odds: "8 : 1",
          names: { E: "TIE", G: "和", V: "HÒA" } },
        { type: "BankerP", box: Qt.rect(507, 0, 152, 92), tint: Theme.red, emblem: "pair", odds: "11 : 1",
          names: { E: "BANKER\nPAIR", G: "庄对", V: "CÁI\nĐÔI" }, mirrored: true },
        { type: "Banker", box: Qt.rect(664, 0, 200, 135), tint: Theme.red, emblem: "banker", odds: "0.95 : 1",
          names: { E: "BANKER", G: "庄", V: "NHÀ CÁI" } }
    ]
}
