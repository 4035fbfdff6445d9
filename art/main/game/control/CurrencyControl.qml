import QtQuick
import Orvane

// Centred on its place.
Item {
    component Icon: Picture {
        x: -22; y: -22; width: 44; height: 44
        source: "main/game/control/currency/" + objectName
        visible: false
    }

    Icon { objectName: "CAD" }
    Icon { objectName: "CNY" }
    Icon { objectName: "EUR" }
    Icon { objectName: "GBP" }
    Icon { objectName: "HKD" }
    Icon { objectName: "IDR" }
    Icon { objectName: "INR" }
    Icon { objectName: "JPY" }
    Icon { objectName: "KRW" }
    Icon { objectName: "MYR" }
    Icon { objectName: "PHP" }
    Icon { objectName: "SGD" }
    Icon { objectName: "THB" }
    Icon { objectName: "TWD" }
    Icon { objectName: "USD" }
    Icon { objectName: "VND" }
}
