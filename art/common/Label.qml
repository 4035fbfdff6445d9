import QtQuick
import Orvane

// Plain text, centred unless told otherwise, that shrinks to fit its box.
TextField {
    id: field

    property int size: Theme.body
    property bool bold: false
    property string family: Theme.family
    property alias align: line.horizontalAlignment
    property alias wrapMode: line.wrapMode
    property alias spacing: line.font.letterSpacing
    readonly property alias textWidth: line.contentWidth
    // The width of the text at its full size.
    readonly property alias naturalWidth: line.implicitWidth

    Text {
        id: line
        anchors.fill: parent
        // While hidden, a new text costs no layout and no frame.
        text: field.visible ? field.text : ""
        color: field.color
        textFormat: Text.PlainText
        font { family: field.family; pixelSize: field.size; bold: field.bold; hintingPreference: Font.PreferNoHinting }
        fontSizeMode: wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.Fit
        minimumPixelSize: 10
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
