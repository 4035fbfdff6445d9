import QtQuick
import Orvane

Plate {
    width: 1280; height: 720
    topColor: Theme.panelTop; bottomColor: Theme.night; opaque: true; blocksTaps: true

    Picture { x: 16; y: 15; width: 32; height: 32; source: "common/icons/history" }
    Label { objectName: "lbTitle"; x: 58; y: 6; width: 700; height: 48; size: Theme.heading; bold: true; color: Theme.glow; align: Text.AlignLeft }
    Item { objectName: "pageControl"; x: 800; y: 12 }
    PushButton { objectName: "btnClose"; x: 1195; y: 8; width: 80; height: 49; icon: "close"; iconCentred: true }
    Item { objectName: "grid"; x: 5; y: 60; width: 1270; height: 660 }
}
