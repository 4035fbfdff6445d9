import QtQuick
import Orvane

Panel {
    width: 206; height: 157

    component Line: Item {
        property string name
        width: 190; height: 29

        Label { objectName: "lb" + parent.name; width: 86; height: 29; size: Theme.caption; color: Theme.textMuted; align: Text.AlignLeft }
        Well { x: 89; y: 2; width: 101; height: 25 }
        Label { objectName: "tf" + parent.name; x: 92; width: 95; height: 29; size: Theme.caption; bold: true }
    }

    Column {
        x: 8; y: 6
        Line { name: "User" }
        Line { name: "Table" }
        Line { name: "Game" }
        Line { name: "Min" }
        Line { name: "Max" }
    }
}
