import QtQuick
import Orvane

Panel {
    width: 566; height: 180

    RoadPaper { anchors.fill: window; gridPitch: 28 }
    Item { id: window; objectName: "container"; x: 3; y: 6; width: 560; height: 168 }
}
