import QtQuick
import Orvane

// A round mat printed on the felt, around its centre.
Plate {
    property point centre
    x: centre.x - radius; y: centre.y - radius; width: 2 * radius; height: width
    topColor: Theme.mat; edgeColor: Theme.edge

    Plate { anchors { fill: parent; margins: 4 } radius: width / 2; edgeColor: Theme.hairline }
}
