import QtQuick
import Orvane

Item {
    Plate { x: -9; y: 8; width: 440; height: 58; radius: 29; topColor: Theme.veil; edgeColor: Theme.edge }
    Item {
        y: -20; width: 445; height: 95; clip: true

        Item { objectName: "chips"; y: 20 }
    }
}
