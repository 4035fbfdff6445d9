import QtQuick
import Orvane

Item {
    width: 190; height: 165

    PushButton { objectName: "btnBack"; width: refresh.visible ? 92 : 190; height: 55; icon: "back"; iconCentred: true }
    PushButton { id: refresh; objectName: "btnRefresh"; x: 97; width: 93; height: 55; icon: "refresh"; iconCentred: true }
    PushButton {
        objectName: "btnSetup"; y: 60; width: 190; height: 50; icon: "settings"
        Caption { objectName: "lbSetup" }
    }
    PushButton {
        objectName: "btnInfo"; y: 115; width: 190; height: 50; icon: "info"
        Caption { objectName: "lbInfo" }
    }
}
