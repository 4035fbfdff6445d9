import QtQuick
import Orvane

Panel {
    width: 610; height: 160

    RoadPaper { x: 5; y: 5; width: 600; height: 150; gridPitch: 50 }
    Item { objectName: "cells"; x: 5; y: 5; width: 600; height: 150 }
}
