import QtQuick
import Orvane

Panel {
    width: 1270
    height: 80

    PushButton {
        objectName: "btnBack"
        x: 12; y: 12; width: 76; height: 56
        icon: "back"
        iconCentred: true
    }
    Picture { x: 250; y: 33; width: 140; height: 14; source: "main/lobby/panel/flourish" }
    Label {
        objectName: "lbWelcome"
        x: 400; y: 10; width: 470; height: 58
        size: 34
        bold: true
        spacing: 1
        color: Theme.goldLight
    }
    Picture { x: 880; y: 33; width: 140; height: 14; source: "main/lobby/panel/flourish"; rotation: 180 }
    Picture { x: 1042; y: 12; width: 56; height: 56; source: "common/logo" }
    Picture { x: 1102; y: 25; width: 160; height: 30; source: "common/wordmark" }
}
