import QtQuick
import Orvane

Item {
    Plate { x: -9; y: 8; width: 440; height: 58; radius: 29; topColor: Qt.alpha(Theme.panelTop, 0.88); bottomColor: Qt.alpha(Theme.night, 0.88); edgeColor: Theme.edge }
    // A dot for each page says that there are more chips to swipe to.
    Item {
        x: 190; y: 55

        Repeater {
            model: 6
            Plate { x: 7 * index + 1.5; y: 1.5; width: 4; height: 4; radius: 2; topColor: Theme.edge }
        }
        Plate { objectName: "pageMark"; width: 7; height: 7; radius: 3.5; topColor: Theme.goldLight }
    }
    Item {
        y: -20; width: 445; height: 95; clip: true

        Item { objectName: "chips"; y: 20 }
    }
}
