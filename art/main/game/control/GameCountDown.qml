import QtQuick
import Orvane

Item {
    width: 125; height: 125

    Picture { anchors.fill: parent; source: "common/dial" }
    Pie { objectName: "pie"; x: 22; y: 22; width: 81; height: 81; source: "common/pie"; opacity: 0.7 }
    Plate { x: 35; y: 35; width: 55; height: 55; radius: 27.5; topColor: Theme.panelTop; bottomColor: Theme.panelBottom }
    Label { objectName: "tfSec"; x: 37; y: 35; width: 51; height: 55; size: Theme.display; bold: true }
}
