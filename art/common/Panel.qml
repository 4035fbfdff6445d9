import QtQuick
import Orvane

// The dark, gold-edged ground of a panel. Taps do not pass through it.
Plate {
    topColor: Theme.panelTop
    bottomColor: Theme.panelBottom
    edgeColor: Theme.edge
    radius: Theme.radius
    blocksTaps: true
}
