import QtQuick
import Orvane

// The house's mark, which shows in the place of the confirm bar while betting is closed.
Item {
    Plate {
        x: 1085; y: 284; width: 189; height: 267; radius: Theme.radius
        topColor: Theme.panelBottom; bottomColor: Theme.night; edgeColor: Theme.hairline

        Picture { x: 35; y: 50; width: 119; height: 119; source: "common/logo"; opacity: 0.5 }
        Picture { x: 22; y: 184; width: 144; height: 27; source: "common/wordmark"; opacity: 0.5 }
    }
}
