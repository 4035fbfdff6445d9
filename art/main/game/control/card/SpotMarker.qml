import QtQuick
import Orvane

// The light on a spot that has won.
SpotShape {
    objectName: spot.type

    Plate { anchors { fill: parent; margins: -4 } radius: 12; edgeColor: Qt.alpha(Theme.goldLight, 0.4); edgeWidth: 4 }
    Plate {
        anchors.fill: parent; radius: Theme.radius
        topColor: Qt.alpha(Theme.goldLight, 0.45); bottomColor: Qt.alpha(spot.tint, 0.55)
        edgeColor: Theme.goldLight; edgeWidth: 3
    }
}
