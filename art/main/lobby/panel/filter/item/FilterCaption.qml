import QtQuick
import Orvane

// An emblem over its title. In a language without titles the emblem stands alone, in the middle.
Item {
    id: caption

    property string emblem
    property alias english: titleE.text
    property alias chinese: titleG.text
    property alias vietnamese: titleV.text

    width: 175
    height: 139

    Picture {
        x: 27
        y: titleE.visible || titleG.visible || titleV.visible ? 13 : 27
        width: 120
        height: 84
        source: "main/lobby/panel/filter/item/" + caption.emblem
    }

    FilterTitle { id: titleE; objectName: "titleE" }
    FilterTitle { id: titleG; objectName: "titleG" }
    FilterTitle { id: titleV; objectName: "titleV" }
}
