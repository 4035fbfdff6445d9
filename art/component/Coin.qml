import QtQuick
import Orvane

// A coin with both its faces, centred on its place.
Item {
    property real diameter

    component Face: Picture { anchors.centerIn: parent; width: parent.diameter; height: width; visible: false }

    Face { objectName: "white"; source: "component/coinWhite" }
    Face { objectName: "red"; source: "component/coinRed" }
}
