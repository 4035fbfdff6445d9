import QtQuick
import Orvane

Item {
    width: 860; height: 53

    component Value: Label { width: 220; height: 48; size: Theme.heading; bold: true }

    Well { width: 860; height: 48 }
    Label { objectName: "tfType"; x: 70; width: 270; height: 48; size: Theme.heading; align: Text.AlignLeft }
    Value { objectName: "tfMin"; x: 340 }
    Value { objectName: "tfMax"; x: 570 }
}
