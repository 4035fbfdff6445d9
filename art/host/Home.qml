import QtQuick
import Orvane

Item {
    width: 1280
    height: 720

    Picture { source: "common/floor"; anchors.fill: parent }
    Picture { objectName: "logo"; source: "common/logo"; x: 530; y: 110; width: 220; height: 220 }
    Picture { source: "common/wordmark"; x: 400; y: 356; width: 480; height: 90 }
    PushButton {
        objectName: "btnStart"
        x: 520; y: 510; width: 240; height: 64
        topColor: Theme.green
        bottomColor: Theme.greenDark
        icon: "play"
        iconCentred: true
    }
}
