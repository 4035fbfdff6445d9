import QtQuick
import Orvane

// One road of the road board. Its cells go into the item that `name` names.
RoadPaper {
    property alias name: cells.objectName
    width: 470; height: 75; gridPitch: 12.5

    Item { id: cells; anchors.fill: parent }
}
