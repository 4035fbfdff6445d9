import QtQuick
import Orvane

// The title under a filter's emblem, in one language.
Label {
    x: 8; y: 100; width: 159; height: 30
    visible: false
    bold: true
    color: Theme.goldLight
}
