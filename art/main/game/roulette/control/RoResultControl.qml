import QtQuick
import Orvane

Panel {
    width: 183; height: 112

    ResultDisc { objectName: "red"; topColor: Theme.red; bottomColor: Theme.redDark }
    ResultDisc { objectName: "green"; topColor: Theme.green; bottomColor: Theme.greenDark }
    ResultDisc { objectName: "black"; topColor: Theme.blackLight; bottomColor: Theme.night }
    Label { objectName: "lbResult"; x: 61; y: 5; width: 61; height: 60; size: 36; bold: true }
    Label { objectName: "lbResult1"; x: 6; y: 66; width: 171; height: 21; size: 18; bold: true; color: Theme.glow }
    Label { objectName: "lbResult2"; x: 6; y: 87; width: 171; height: 21; size: 18 }
}
