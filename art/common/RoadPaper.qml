import QtQuick
import Orvane

// The ivory ground of a road. Set gridPitch to the road's cell size.
Plate {
    topColor: Theme.ivory
    bottomColor: Theme.ivoryShade
    gridColor: Theme.grid
    radius: 3
}
