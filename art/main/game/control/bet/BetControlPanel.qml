import QtQuick
import Orvane

// On a ground of its own, so that nothing shows through between the buttons or when they are disabled.
Rectangle {
    width: 189; height: 267; color: Theme.night

    BetButtons { columns: 1; buttonWidth: 189; buttonHeight: 76; confirmHeight: 105 }
}
