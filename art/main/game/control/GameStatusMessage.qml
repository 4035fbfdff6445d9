import QtQuick
import Orvane

Item {
    Item {
        x: -225; width: 450; height: 38
        visible: status.text !== ""

        Plate { anchors.fill: parent; topColor: Theme.panelTop; bottomColor: Theme.panelBottom; edgeColor: Theme.edge; radius: 19 }
        Label {
            id: status
            objectName: "tfStatus"
            anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
            color: Theme.goldLight; bold: true; spacing: 1; wrapMode: Text.Wrap
        }
    }
}
