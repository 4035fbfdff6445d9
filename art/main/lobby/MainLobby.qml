import QtQuick
import Orvane

Item {
    width: 1280
    height: 720

    Picture { anchors.fill: parent; source: "common/floor"; opaque: true }
}
