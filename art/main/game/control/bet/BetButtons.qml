import QtQuick
import Orvane

Grid {
    id: bar
    property real buttonWidth
    property real buttonHeight
    property real confirmHeight: buttonHeight
    spacing: Theme.gutter

    PushButton {
        objectName: "btnConfirm"; width: bar.buttonWidth; height: bar.confirmHeight
        icon: "confirm"; topColor: Theme.green; bottomColor: Theme.greenDark
        Caption { objectName: "lbConfirm" }
    }
    PushButton {
        objectName: "btnRebet"; width: bar.buttonWidth; height: bar.buttonHeight; icon: "rebet"
        Caption { objectName: "lbRebet" }
    }
    PushButton {
        objectName: "btnClear"; width: bar.buttonWidth; height: bar.buttonHeight
        icon: "clear"; topColor: Theme.redDark; bottomColor: Qt.darker(Theme.redDark, 1.8)
        Caption { objectName: "lbClear" }
    }
}
