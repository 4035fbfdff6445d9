import QtQuick
import Orvane

Panel {
    width: 206; height: 157

    Column {
        x: 8; y: 6
        GameInfoLine { name: "User" }
        GameInfoLine { name: "Table" }
        GameInfoLine { name: "Game" }
        GameInfoLine { name: "Min" }
        GameInfoLine { name: "Max" }
    }
}
