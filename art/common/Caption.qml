import QtQuick
import Orvane

// The text of the PushButton that it stands in.
Label {
    anchors { fill: parent; leftMargin: parent.icon ? 46 : 8; rightMargin: 8 }
    bold: true
}
