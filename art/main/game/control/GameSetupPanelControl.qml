import QtQuick
import Orvane

Panel {
    width: 215; height: 152

    Switches { x: 8; y: 10 }
    Label { objectName: "lb"; x: 10; y: 68; width: 195; height: 26; size: Theme.caption; color: Theme.textMuted; align: Text.AlignLeft }
    Item { objectName: "picker"; x: 7.5; y: 98 }
}
