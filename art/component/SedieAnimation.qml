import QtQuick

Bowl {
    swings: 11

    // The coins' places run from 10 to 100 and are spread over the plate. The coins keep their own size.
    Item {
        id: spread
        x: -55 * scale; y: x; scale: 1.4

        Item {
            objectName: "resultControl"

            Repeater {
                model: 4
                Coin { objectName: "icon" + index; diameter: 54; scale: 1 / spread.scale }
            }
        }
    }
}
