import QtQuick
import Orvane

// Drawn about its origin.
Item {
    Picture { x: -62.5; y: -62.5; width: 125; height: 125; source: "common/dial" }
    Pie { objectName: "pie"; x: -40; y: -40; width: 80; height: 80; source: "common/pie"; opacity: 0.7 }
    // Keeps the seconds readable over the pie.
    Plate { x: -28; y: -28; width: 56; height: 56; radius: 28; topColor: Theme.night }
    Label { objectName: "tfSec"; x: -24; y: -25; width: 48; height: 48; size: 34; bold: true }
    Label {
        objectName: "tfStatus"
        x: -36; y: -33; width: 72; height: 64
        size: 18
        bold: true
        wrapMode: Text.WordWrap
        color: Theme.textMuted
    }
}
