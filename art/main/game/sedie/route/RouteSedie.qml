import QtQuick
import Orvane

Panel {
    width: 360; height: 160

    RoadPaper { x: 5; y: 5; width: 350; height: 150; gridPitch: 25 }
    Item {
        objectName: "cornerIcon"
        Picture { x: -2; y: -2; width: 48; height: 48; source: "main/game/sedie/route/corner" }
    }
    Item { objectName: "cells"; x: 5; y: 5; width: 350; height: 150 }
}
