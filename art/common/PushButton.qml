import QtQuick
import Orvane

// A button with a face and, if wanted, an icon: centred, or at the left to leave room for a Caption.
Button {
    id: button

    property color topColor: Theme.buttonTop
    property color bottomColor: Theme.buttonBottom
    property string icon
    property bool iconCentred: false

    opacity: enabled ? 1 : 0.4

    Plate {
        anchors.fill: parent
        topColor: button.pressed ? Qt.darker(button.bottomColor, 1.3) : button.topColor
        bottomColor: button.bottomColor
        edgeColor: button.pressed ? Theme.goldLight : Theme.edge
        radius: Theme.radius
    }
    Picture {
        visible: button.icon !== ""
        source: "common/icons/" + button.icon
        x: button.iconCentred ? Math.round((button.width - width) / 2) : 12
        y: Math.round((button.height - height) / 2)
        width: 30
        height: 30
    }
}
