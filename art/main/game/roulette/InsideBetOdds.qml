import QtQuick
import Orvane

// The name of an inside bet, whose objectName is `label`, and what it pays.
Item {
    property alias label: name.objectName
    property alias pays: pays.text
    width: 155; height: 17

    Label { id: name; width: 110; height: 17; size: Theme.caption; color: Theme.ivoryShade; align: Text.AlignLeft }
    Label { id: pays; x: 110; width: 45; height: 17; size: Theme.caption; bold: true; color: Theme.gold; align: Text.AlignRight }
}
