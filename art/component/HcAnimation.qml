import QtQuick

Bowl {
    swings: 8

    Item {
        objectName: "resultControl"

        Die { objectName: "one"; prefix: "face"; x: -45; y: -97; width: 90; rotation: 6 }
        Die { objectName: "two"; prefix: "face"; x: -93; y: -9; width: 90; rotation: -10 }
        Die { objectName: "three"; prefix: "face"; x: 3; y: -6; width: 90; rotation: 12 }
    }
}
