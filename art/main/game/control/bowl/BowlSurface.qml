import QtQuick
import Orvane

// The bet surface of a bowl game: two wings of spots, with a gap for the bowl between them.
Item {
    id: surface

    // Each spot has a `name`, a `box`, a `tint`, its `odds`, its `titles` by language letter, the name of
    // its `pool` field and the centre of its `stack` within the box; a `major` spot has a large title.
    // SpotPlan places the title and gives the stack its room.
    property var spots
    // Draws what the spot `modelData` stands for, in the spot's own coordinates.
    property Component emblem
    property point poolsAt
    property point stacksAt
    property alias markers: markers
    property alias pools: pools
    property alias stacks: stacks
    property alias buttons: buttons

    readonly property real chipSize: 60
    readonly property real footer: 32

    Repeater {
        model: surface.spots
        SpotBox {
            box: modelData.box

            Plate {
                anchors.fill: parent; radius: Theme.radius; edgeColor: Theme.gold; edgeWidth: 1.5
                topColor: modelData.tint; bottomColor: Qt.darker(modelData.tint, 2)
            }
        }
    }

    Item {
        id: markers

        Repeater {
            model: surface.spots
            SpotBox {
                objectName: modelData.name; box: modelData.box

                Plate { anchors { fill: parent; margins: -4 } radius: 12; topColor: Theme.amber; opacity: 0.7 }
                Plate {
                    anchors.fill: parent; radius: Theme.radius; edgeColor: Theme.goldLight; edgeWidth: 3
                    topColor: Theme.amberDark; bottomColor: Theme.amber
                }
            }
        }
    }

    Repeater {
        model: surface.spots
        SpotBox {
            box: modelData.box

            Plate {
                x: modelData.stack.x - radius; y: modelData.stack.y - radius - 1; width: 2 * radius; height: width; radius: 25
                topColor: Theme.mat; edgeColor: Theme.hairline
            }
            Loader { readonly property var spot: modelData; anchors.fill: parent; sourceComponent: surface.emblem }
            readonly property SpotPlan plan: SpotPlan { spot: modelData; chipSize: surface.chipSize; footer: surface.footer }

            Well { x: 5; y: parent.height - surface.footer; width: plan.footerBreak - 5; height: 27 }
            Well { visible: plan.seatInFooter; x: plan.footerResume; y: parent.height - surface.footer; width: parent.width - 5 - x; height: 27 }
            Label {
                x: 11; y: parent.height - surface.footer; width: 66; height: 27
                text: modelData.odds + " : 1"; size: Theme.caption; bold: true; color: Theme.goldLight; align: Text.AlignLeft
            }
        }
    }

    Repeater {
        model: ["E", "G", "V"]
        Item {
            id: titles
            readonly property string letter: modelData
            objectName: "title" + letter; visible: false

            Repeater {
                model: surface.spots
                Label {
                    readonly property SpotPlan plan: SpotPlan { spot: modelData; chipSize: surface.chipSize; footer: surface.footer }
                    x: modelData.box.x + plan.titleBox.x; y: modelData.box.y + plan.titleBox.y
                    width: plan.titleBox.width; height: plan.titleBox.height
                    size: modelData.major ? Theme.display : Theme.body
                    text: modelData.titles[titles.letter]; bold: true; spacing: 1
                }
            }
        }
    }

    Item {
        id: pools
        x: surface.poolsAt.x; y: surface.poolsAt.y

        Repeater {
            model: surface.spots
            Label {
                readonly property SpotPlan plan: SpotPlan { spot: modelData; chipSize: surface.chipSize; footer: surface.footer }
                objectName: modelData.pool
                x: modelData.box.x + plan.poolX - surface.poolsAt.x; y: modelData.box.bottom - surface.footer - surface.poolsAt.y
                width: modelData.box.width - plan.poolX - 11; height: 27; size: Theme.caption; align: Text.AlignRight
            }
        }
    }

    Item {
        id: stacks
        x: surface.stacksAt.x; y: surface.stacksAt.y

        Item { objectName: "dealer"; x: -15; y: -385 }
        Repeater {
            model: surface.spots
            Item {
                readonly property SpotPlan plan: SpotPlan { spot: modelData; chipSize: surface.chipSize; footer: surface.footer }
                readonly property real room: plan.stackRoom
                objectName: modelData.name
                x: modelData.box.x + modelData.stack.x - width / 2 - surface.stacksAt.x
                y: modelData.box.y + modelData.stack.y - height / 2 - surface.stacksAt.y
                width: surface.chipSize; height: width
            }
        }
    }

    Item {
        id: buttons

        Repeater {
            model: surface.spots
            Button {
                objectName: modelData.name
                x: modelData.box.x; y: modelData.box.y; width: modelData.box.width; height: modelData.box.height

                Plate { anchors.fill: parent; visible: parent.pressed; radius: Theme.radius; topColor: Theme.goldLight; opacity: 0.3 }
            }
        }
    }
}
