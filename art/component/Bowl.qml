import QtQuick
import Orvane

// A plate under an upturned bowl, seen from above. Its children lie on the plate, around its centre.
Item {
    id: root

    default property alias contents: contents.data
    // How often the bowl swings to and fro in one pass.
    property int swings

    // The clip stands at scale 0.7 or 1. The drawing follows its move from the small mat above the status
    // line to the gap in the bet surface.
    readonly property real grown: parent ? (parent.scale - 0.7) / 0.3 : 1

    Item {
        id: bowl
        objectName: "bowl"

        property real shake: 0
        property real lift: 0

        readonly property real vigour: Math.min(1, 4 * Math.sin(Math.PI * shake))
        readonly property real swing: 2 * Math.PI * root.swings * shake

        x: -115 * root.grown + 20 * vigour * Math.sin(swing)
        y: -13 + 81 * root.grown + 7 * vigour * Math.sin(2 * swing + 1)
        scale: 0.66 + 0.34 * root.grown
        rotation: 5 * vigour * Math.cos(swing)

        Picture { anchors.centerIn: parent; width: 320; height: 320; source: "component/plate" }
        Item { id: contents; objectName: "contents" }

        // Shaken, the lid lags behind the plate and chatters on it. Lifted, it is set down on the small mat.
        Picture {
            readonly property real away: bowl.lift * bowl.lift * (3 - 2 * bowl.lift)

            x: -width / 2 + bowl.vigour * (7 * Math.sin(bowl.swing - 1.9) + 2 * Math.sin(3 * bowl.swing))
            y: -height / 2 + bowl.vigour * 4 * Math.cos(3 * bowl.swing) - 306 * away
            width: 276; height: 276
            scale: 1 + 0.02 * bowl.vigour * Math.abs(Math.sin(bowl.swing)) + 0.22 * Math.sin(Math.PI * bowl.lift) - 0.5 * away
            rotation: 4 * bowl.vigour * Math.sin(2 * bowl.swing) - 20 * away
            source: "component/lid"
        }
    }
}
