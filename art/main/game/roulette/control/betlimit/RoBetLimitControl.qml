import QtQuick
import Orvane

Item {
    width: 163; height: 50

    PushButton {
        objectName: "btn"; anchors.fill: parent; icon: "limits"
        Caption { objectName: "lbTitle" }
    }
}
