import QtQuick
import Orvane
import ".."
import "../../control/bowl"

// The even counts lie in the left wing under Even, the odd ones in the right wing under Odd.
BowlSurface {
    width: 1260; height: 260

    markers.objectName: "sedieResultControl"
    pools.objectName: "sedieBetPoolControl"; poolsAt: Qt.point(121, 99)
    stacks.objectName: "sedieChipContainer"; stacksAt: Qt.point(630, 37)
    buttons.objectName: "sedieBetButtonControl"

    spots: [
        { name: "SdEv", pool: "tfEv", counts: [0, 2, 4], odds: "0.97", tint: Theme.blueDark, major: true,
          box: Qt.rect(0, 13, 463, 103), stack: Qt.point(231.5, 54), titles: { E: "EVEN", G: "双", V: "CHẴN" } },
        { name: "SdOd", pool: "tfOd", counts: [1, 3], odds: "0.97", tint: Theme.redDark, major: true,
          box: Qt.rect(797, 13, 463, 103), stack: Qt.point(231.5, 54), titles: { E: "ODD", G: "单", V: "LẺ" } },
        { name: "Sd00", pool: "tf0", red: 0, odds: "9.5", tint: Theme.buttonTop,
          box: Qt.rect(0, 121, 151, 139), stack: Qt.point(114, 70), titles: { E: "4 WHITE", G: "四白", V: "4 TRẮNG" } },
        { name: "Sd02", pool: "tf2", red: 2, odds: "1.5", tint: Theme.buttonTop,
          box: Qt.rect(156, 121, 151, 139), stack: Qt.point(114, 70), titles: { E: "2 RED", G: "二红二白", V: "2 ĐỎ" } },
        { name: "Sd04", pool: "tf4", red: 4, odds: "9.5", tint: Theme.buttonTop,
          box: Qt.rect(312, 121, 151, 139), stack: Qt.point(114, 70), titles: { E: "4 RED", G: "四红", V: "4 ĐỎ" } },
        { name: "Sd01", pool: "tf1", red: 1, odds: "2.5", tint: Theme.buttonTop,
          box: Qt.rect(797, 121, 229, 139), stack: Qt.point(153, 70), titles: { E: "3 WHITE", G: "三白一红", V: "3 TRẮNG" } },
        { name: "Sd03", pool: "tf3", red: 3, odds: "2.5", tint: Theme.buttonTop,
          box: Qt.rect(1031, 121, 229, 139), stack: Qt.point(153, 70), titles: { E: "3 RED", G: "三红一白", V: "3 ĐỎ" } }
    ]

    emblem: Item {
        Counts { x: 366 - width / 2; y: 15; diameter: 44; counts: spot.counts ?? [] }
        Coins { x: spot.stack.x - 107; y: 31; diameter: 37; red: spot.red ?? 0; visible: !spot.counts }
        Counts { x: spot.stack.x - 22; y: 47; diameter: 44; counts: spot.counts ? [] : [spot.red] }
    }
}
