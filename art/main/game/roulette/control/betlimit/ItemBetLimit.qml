import QtQuick
import Orvane

Item {
    width: 860; height: 53

    Well { width: 860; height: 48 }
    Label { objectName: "tfType"; x: 70; width: 270; height: 48; size: Theme.heading; align: Text.AlignLeft }
    BetLimitValue { objectName: "tfMin"; x: 340 }
    BetLimitValue { objectName: "tfMax"; x: 570 }
}
