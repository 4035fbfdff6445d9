import QtQuick
import Orvane

Item {
    width: 200; height: 48

    Rectangle { anchors.fill: parent; color: Theme.panelBottom }
    PushButton {
        objectName: "button"; width: 200; height: 45; topColor: Theme.panelTop; bottomColor: Theme.night

        Caption { objectName: "lbName"; anchors.leftMargin: 12; align: Text.AlignLeft; color: Theme.goldLight }
    }
}
