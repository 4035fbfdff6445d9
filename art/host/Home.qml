import QtQuick
import Orvane

Item {
    width: 1280
    height: 720

    Item { objectName: "background"; anchors.fill: parent }
    Item { objectName: "logo"; x: 530; y: 100; width: 220; height: 220 }
    Picture { source: "common/wordmark"; x: 400; y: 344; width: 480; height: 90 }
    PushButton {
        objectName: "btnStart"
        x: 490; y: 516; width: 300; height: 64
        topColor: Theme.green
        bottomColor: Theme.greenDark
        icon: "play"

        Caption { objectName: "lbStart"; size: Theme.heading }
    }
    Label { objectName: "lbAccount"; x: 340; y: 596; width: 600; height: 36; color: Theme.textMuted }
}
