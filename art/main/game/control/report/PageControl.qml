import QtQuick
import Orvane

Item {
    width: 365; height: 45

    PushButton { objectName: "btnPrev"; width: 45; height: 45; icon: "arrowLeft"; iconCentred: true }
    Well { x: 49; width: 267; height: 45; radius: Theme.radius }
    Item {
        x: 48; y: -2; width: 269; height: 49; clip: true

        Item { objectName: "strip"; x: 2; y: 2 }
    }
    PushButton { objectName: "btnNext"; x: 320; width: 45; height: 45; icon: "arrowRight"; iconCentred: true }
}
