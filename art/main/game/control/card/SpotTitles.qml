import QtQuick
import Orvane

// The names of the spots in one language. They are built only once they are shown.
Item {
    id: titles
    property string letter
    property var spots
    objectName: "title" + letter
    visible: false

    Repeater {
        model: titles.visible ? titles.spots : []
        SpotShape {
            Label {
                x: nameBox.x; y: nameBox.y; width: nameBox.width; height: nameBox.height
                text: spot.names[titles.letter]; bold: true
                size: text.includes("\n") ? 17 : parent.width < 180 ? Theme.heading : 30
            }
        }
    }
}
