import QtQuick
import Orvane

// A figure of a table's tile.
Label {
    x: 70; width: 58
    align: Text.AlignLeft
    size: Theme.heading
    bold: true
}
