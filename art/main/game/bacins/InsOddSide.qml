import QtQuick
import Orvane
import "../control/card"

// The odds of one insurance spot in each titled language, and its stake cap. The odds and the name stand
// beside the seat; the cap runs across the spot beneath it.
SpotShape {
    id: side
    property string titlePrefix
    property alias capName: cap.objectName

    Repeater {
        model: [{ letter: "E", name: "INSURANCE" }, { letter: "G", name: "保险" }, { letter: "V", name: "BẢO HIỂM" }]
        Item {
            objectName: side.titlePrefix + modelData.letter

            // The odds outlast the spot's face, and need a ground of their own over the video.
            Plate {
                x: 2; y: 2; width: side.width - 4; height: side.height - 4; radius: 6
                topColor: Qt.alpha(Qt.darker(side.spot.tint, 1.6), 0.8); bottomColor: Qt.alpha(Theme.night, 0.8); edgeColor: Theme.edge
            }
            Repeater {
                model: [1.5, 2, 3, 4, 6, 8, 9]
                Label {
                    objectName: "oddTitle" + Math.floor(modelData)
                    x: side.textX; y: side.seat.y - 4; width: side.textWidth; height: 30
                    size: 24; bold: true; visible: false
                    text: modelData + " : 1"
                }
            }
            Label {
                x: side.textX - 2; y: side.seat.y + 26; width: side.textWidth + 4; height: side.chip - 24
                size: Theme.caption; bold: true; wrapMode: Text.WordWrap; text: modelData.name
            }
        }
    }
    // As wide as its text, unless that is wider than the spot.
    Label {
        id: cap
        x: (side.width - width) / 2; y: side.seat.y + side.chip + 1; width: Math.min(naturalWidth, side.width - 8); height: 24
        size: 18; bold: true; color: Theme.alertTitle
    }
}
