import QtQuick
import Orvane

Item {
    Rectangle { objectName: "bg"; color: Theme.veil }
    Item {
        objectName: "icon"
        Picture { source: "common/spinner"; x: -32; y: -32; width: 64; height: 64 }
    }
}
