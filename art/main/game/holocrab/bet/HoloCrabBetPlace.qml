import QtQuick
import Orvane
import "../../control/bowl"

BowlSurface {
    width: 1270; height: 260

    markers.objectName: "hcHighLightResultControl"
    pools.objectName: "hcBetPoolControl"; poolsAt: Qt.point(195, 95)
    stacks.objectName: "hcChipControl"; stacksAt: Qt.point(635, 32)
    buttons.objectName: "hcBetButtonControl"

    readonly property string odds: "1–3"
    readonly property point stack: Qt.point(76.5, 184)

    spots: [
        { name: "hl1", pool: "tf1", face: 1, odds: odds, tint: Theme.redDark, stack: stack,
          box: Qt.rect(0, 13, 153, 247), titles: { E: "GOURD", G: "葫芦", V: "BẦU" } },
        { name: "hl2", pool: "tf2", face: 2, odds: odds, tint: Theme.redDark, stack: stack,
          box: Qt.rect(158, 13, 153, 247), titles: { E: "CRAB", G: "蟹", V: "CUA" } },
        { name: "hl3", pool: "tf3", face: 3, odds: odds, tint: Theme.redDark, stack: stack,
          box: Qt.rect(316, 13, 153, 247), titles: { E: "PRAWN", G: "虾", V: "TÔM" } },
        { name: "hl4", pool: "tf4", face: 4, odds: odds, tint: Theme.redDark, stack: stack,
          box: Qt.rect(801, 13, 153, 247), titles: { E: "FISH", G: "鱼", V: "CÁ" } },
        { name: "hl5", pool: "tf5", face: 5, odds: odds, tint: Theme.redDark, stack: stack,
          box: Qt.rect(959, 13, 153, 247), titles: { E: "STAG", G: "鹿", V: "NAI" } },
        { name: "hl6", pool: "tf6", face: 6, odds: odds, tint: Theme.redDark, stack: stack,
          box: Qt.rect(1117, 13, 153, 247), titles: { E: "ROOSTER", G: "鸡", V: "GÀ" } }
    ]

    emblem: Item {
        Plate {
            x: 15.5; y: 30; width: 122; height: 122; radius: 61
            topColor: Theme.ivory; bottomColor: Theme.ivoryShade; edgeColor: Theme.gold; edgeWidth: 3

            Picture { anchors.centerIn: parent; width: 94; height: 94; source: "main/game/control/face/face" + spot.face }
        }
    }
}
