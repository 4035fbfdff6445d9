import QtQuick
import Orvane

// Print on the felt. It never changes and always fits, so it can be lighter than a Label.
Text {
    color: Theme.ivory
    textFormat: Text.PlainText
    font { family: Theme.family; bold: true; hintingPreference: Font.PreferNoHinting }
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
