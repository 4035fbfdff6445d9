import QtQuick
import Orvane

Item {
    width: 1280; height: 720

    Plate { anchors.fill: parent; topColor: Theme.veil; blocksTaps: true }
    Panel { x: 198; y: 58; width: 884; height: 604 }
    Plate {
        x: 210; y: 70; width: 795; height: 50; radius: 6
        topColor: Theme.goldLight; bottomColor: Theme.gold

        BetLimitHeader { objectName: "lbType"; x: 70; width: 270; align: Text.AlignLeft }
        BetLimitHeader { objectName: "lbMin"; x: 340; width: 220 }
        BetLimitHeader { objectName: "lbMax"; x: 570; width: 220 }
    }
    PushButton { objectName: "btnClose"; x: 1010; y: 70; width: 60; height: 50; icon: "close"; iconCentred: true }
}
