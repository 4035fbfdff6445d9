import QtQuick
import Orvane

// A sunken field in a panel, behind a value.
Plate {
    topColor: Theme.well
    edgeColor: Theme.hairline
    radius: 6
}
