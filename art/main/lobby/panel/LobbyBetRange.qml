import QtQuick
import Orvane

Item {
    width: 300
    height: 300

    PushButton {
        objectName: "btnPlay"
        x: 34.5; y: 214; width: 230; height: 56
        enabled: false
        topColor: Theme.goldLight
        bottomColor: Qt.darker(Theme.gold, 1.12)

        Caption { objectName: "lbPlay"; size: Theme.heading; color: Theme.ink }
    }
}
