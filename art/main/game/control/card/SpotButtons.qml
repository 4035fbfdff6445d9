import QtQuick
import Orvane

// A button over each spot.
Item {
    property alias spots: buttons.model

    Repeater {
        id: buttons
        Button {
            id: button
            objectName: modelData.type
            x: modelData.box.x; y: modelData.box.y; width: modelData.box.width; height: modelData.box.height

            Plate { anchors.fill: parent; radius: Theme.radius; topColor: Qt.alpha(Theme.text, 0.25); visible: button.pressed }
        }
    }
}
