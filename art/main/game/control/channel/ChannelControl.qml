import QtQuick
import Orvane

Item {
    width: 200; height: 46

    PushButton {
        objectName: "btnHit"; anchors.fill: parent

        Caption { objectName: "lbName"; anchors { leftMargin: 12; rightMargin: 40 } align: Text.AlignLeft }
        Picture { objectName: "iconArrow"; x: 166; y: 11; width: 24; height: 24; source: "common/icons/arrowUp" }
    }
}
