import QtQuick
import Orvane

// A coin with both its faces, centred on its place.
Item {
    id: coin
    property real diameter

    CoinFace { objectName: "white"; diameter: coin.diameter; source: "component/coinWhite" }
    CoinFace { objectName: "red"; diameter: coin.diameter; source: "component/coinRed" }
}
