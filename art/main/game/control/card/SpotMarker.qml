import QtQuick
import Orvane

// The light on a spot that has won.
SpotShape {
    objectName: spot.type

    Plate { anchors { fill: parent; margins: -4 } radius: 12; edgeColor: Qt.alpha(Theme.amber, 0.85); edgeWidth: 4 }
    Plate {
        anchors.fill: parent; radius: Theme.radius
        topColor: Qt.alpha(Qt.lighter(spot.tint, 1.25), 0.4); bottomColor: Qt.alpha(spot.tint, 0.35)
        edgeColor: Theme.goldLight; edgeWidth: 3
    }
}
