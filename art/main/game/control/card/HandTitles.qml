import QtQuick
import Orvane

// The names over the points of two Hands, in one language.
Item {
    id: titles
    property Hand leftHand
    property Hand rightHand
    property alias leftName: first.text
    property alias rightName: second.text
    property int size: Theme.caption
    visible: false

    Label {
        id: first
        x: titles.leftHand.x + titles.leftHand.width - width - 2; y: 6; width: titles.leftHand.pointsWidth; height: 28
        size: titles.size; bold: true
    }
    Label { id: second; x: titles.rightHand.x + 2; y: 6; width: first.width; height: 28; size: titles.size; bold: true }
}
