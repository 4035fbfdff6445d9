import QtQuick
import Orvane

Item {
    width: 300
    height: 60

    PushButton {
        id: button
        objectName: "button"
        x: 0.5; y: 5; width: 298; height: 54
        enabled: false
        opacity: enabled ? 1 : 0.2

        Picture { x: 10; y: 8; width: 38; height: 38; source: "main/game/control/chip/chipRed"; visible: button.enabled }
        Label { objectName: "tf"; x: 58; width: 200; height: 54; align: Text.AlignLeft; size: Theme.heading; bold: true }
        Picture { x: 264; y: 15; width: 24; height: 24; source: "common/icons/arrowRight"; visible: button.enabled }
    }
}
