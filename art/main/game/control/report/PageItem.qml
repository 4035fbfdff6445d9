import QtQuick
import Orvane

Item {
    width: 45; height: 45

    // The current page is the one that takes no taps.
    PushButton {
        id: button
        objectName: "button"; anchors.fill: parent; opacity: 1
        topColor: enabled ? Theme.buttonTop : Theme.night

        Caption { objectName: "tf"; color: button.enabled ? Theme.text : Theme.gold }
    }
}
