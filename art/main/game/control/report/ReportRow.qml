import QtQuick
import Orvane

Item {
    id: row
    property color textColor: Theme.text
    property color ground
    property bool bold: false
    width: 1270; height: 60

    Row {
        Repeater {
            // The columns share the grid's spare width evenly.
            model: [90, 120, 100, 70, 100, 90, 280, 110, 110]

            Rectangle {
                width: modelData + 22; height: 60; color: row.ground

                Rectangle { anchors.right: parent.right; width: 1; height: 60; color: Theme.hairline }
                Label { objectName: "cell" + index; anchors { fill: parent; margins: 6 } color: row.textColor; bold: row.bold }
            }
        }
    }
    Rectangle { y: 59; width: 1268; height: 1; color: Theme.hairline }
}
