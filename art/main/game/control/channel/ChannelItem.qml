import QtQuick
import Orvane

Item {
    width: 200; height: 48

    PushButton {
        objectName: "button"; width: 200; height: 47; topColor: Theme.goldDark; bottomColor: Theme.buttonBottom

        Caption { objectName: "lbName"; anchors.leftMargin: 12; align: Text.AlignLeft }
    }
}
