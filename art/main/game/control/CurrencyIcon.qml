import QtQuick
import Orvane

// The icon of the currency that its objectName names, centred on its place.
Picture {
    x: -22; y: -22; width: 44; height: 44
    source: "main/game/control/currency/" + objectName
    visible: false
}
