import QtQuick
import Orvane

Item {
    width: 189; height: 65

    PushButton {
        objectName: "btnRecentBet"; anchors.fill: parent; icon: "history"
        Caption { objectName: "lbRecentBet" }
    }
}
