import QtQuick

Item {
    width: 1280
    height: 720

    Rectangle { objectName: "fill"; anchors.fill: parent }
}
