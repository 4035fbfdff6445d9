import QtQuick
import Orvane

// An ask button, with a hint for each derived road under its caption.
PushButton {
    id: button
    property color tint
    property alias captionName: caption.objectName
    property string hintPrefix
    // The colour in the names of the road marks, as in "Red".
    property string markColor

    width: 174; height: 80
    topColor: Qt.darker(tint, 1.3); bottomColor: Qt.darker(tint, 2.6)

    Label { id: caption; x: 8; y: 6; width: 158; height: 32; bold: true }
    Row {
        x: 33; y: 41; spacing: 6

        Repeater {
            model: ["ring", "dot", "slash"]
            RoadPaper {
                width: 32; height: 30; radius: 6

                Picture {
                    objectName: button.hintPrefix + (index + 1)
                    x: 5; y: 4; width: 22; height: 22; source: "main/game/control/route/" + modelData + button.markColor
                }
            }
        }
    }
}
