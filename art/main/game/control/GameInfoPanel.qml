import QtQuick
import Orvane

Panel {
    width: 215; height: 157

    component Line: Item {
        property string name
        width: 199; height: 29

        Label { objectName: "lb" + parent.name; width: 92; height: 29; size: Theme.caption; color: Theme.textMuted; align: Text.AlignLeft }
        Well { x: 95; y: 2; width: 104; height: 25 }
        Label { objectName: "tf" + parent.name; x: 98; width: 98; height: 29; size: Theme.caption; bold: true }
    }

    Column {
        x: 9; y: 6
        Line { name: "User" }
        Line { name: "Table" }
        Line { name: "Game" }
        Line { name: "Min" }
        Line { name: "Max" }
    }
}
