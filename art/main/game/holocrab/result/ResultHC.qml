import QtQuick
import Orvane
import "../../../../component"

Panel {
    width: 190; height: 72

    Repeater {
        model: 3
        Die { objectName: "item" + index; prefix: "hc"; x: 5 + 60 * index; y: 6; width: 60 }
    }
}
