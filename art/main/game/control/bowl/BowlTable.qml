import QtQuick
import Orvane

// The felt, with the marks that are printed on it.
Item {
    width: 1280; height: 720

    Picture { anchors.fill: parent; source: "common/felt"; opaque: true }

    BowlMat { centre: Qt.point(640, 81); radius: 76 }
    BowlMat { centre: Qt.point(640, 372.5); radius: 72 }
    Picture { x: 370; y: 61; width: 180; height: 40; source: "main/game/control/bowl/scroll" }
    Picture { x: 730; y: 61; width: 180; height: 40; source: "main/game/control/bowl/scroll"; rotation: 180 }
    Picture { x: 550; y: 474; width: 180; height: 34; source: "common/wordmark"; opacity: 0.55 }

    // The tray of the Confirm, Rebet and Clear bar.
    Plate {
        x: 835; y: 555; width: 442; height: 160; radius: Theme.radius
        topColor: Theme.mat; edgeColor: Theme.hairline

        Picture { anchors.centerIn: parent; width: 96; height: 96; source: "common/logo"; opacity: 0.3 }
    }
}
