import QtQuick
import Orvane

// One line of the game's facts: its name "lb<name>" and its value "tf<name>".
Item {
    id: line
    property string name
    width: 190; height: 29

    Label { objectName: "lb" + line.name; width: 86; height: 29; size: Theme.caption; color: Theme.textMuted; align: Text.AlignLeft }
    Well { x: 89; y: 2; width: 101; height: 25 }
    Label { objectName: "tf" + line.name; x: 92; width: 95; height: 29; size: Theme.caption; bold: true }
}
