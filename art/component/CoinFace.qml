import QtQuick
import Orvane

// One face of a coin, centred on the coin.
Picture { property real diameter; anchors.centerIn: parent; width: diameter; height: width; visible: false }
