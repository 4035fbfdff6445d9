import QtQuick
import Orvane

// The name of a figure of a table's tile.
Label {
    x: 12; width: 54
    align: Text.AlignLeft
    color: Theme.textMuted
}
