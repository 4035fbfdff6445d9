import QtQuick
import Orvane

Panel {
    width: 183; height: 112

    component Disc: Plate { x: 61; y: 5; width: 61; height: 61; radius: 30.5; edgeColor: Theme.goldLight; edgeWidth: 2 }

    Disc { objectName: "red"; topColor: Theme.red; bottomColor: Theme.redDark }
    Disc { objectName: "green"; topColor: Theme.green; bottomColor: Theme.greenDark }
    Disc { objectName: "black"; topColor: Theme.blackLight; bottomColor: Theme.night }
    Label { objectName: "lbResult"; x: 61; y: 5; width: 61; height: 60; size: 36; bold: true }
    Label { objectName: "lbResult1"; x: 6; y: 66; width: 171; height: 21; size: 18; bold: true; color: Theme.glow }
    Label { objectName: "lbResult2"; x: 6; y: 87; width: 171; height: 21; size: 18 }
}
