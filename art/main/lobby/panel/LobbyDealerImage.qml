import QtQuick
import Orvane

// The frame around the photo.
Plate {
    width: 120
    height: 150
    edgeColor: Theme.edge
}
