import QtQuick
import Orvane

// One count of the shoe. Its label and its value are named "lb" and "tf" followed by `name`.
Well {
    id: row
    property string name
    property color color
    width: 174; height: 34

    Label { objectName: "lb" + row.name; x: 6; width: 116; height: row.height; size: 18; bold: true; color: row.color; align: Text.AlignRight }
    Label { objectName: "tf" + row.name; x: 134; width: 36; height: row.height; size: 22; bold: true; color: row.color; align: Text.AlignLeft; text: "0" }
}
