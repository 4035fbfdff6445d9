import QtQuick
import Orvane

// A die with its six faces, each named by the prefix and its number.
Picture {
    id: die
    property string prefix

    height: width
    source: "component/die"

    Repeater {
        model: 6
        Picture {
            objectName: die.prefix + (index + 1)
            x: 0.12 * die.width; y: 0.09 * die.width; width: 0.76 * die.width; height: width
            source: "main/game/control/face/face" + (index + 1)
            visible: false
        }
    }
}
