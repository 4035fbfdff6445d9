import QtQuick
import Orvane

Panel {
    width: 1270; height: 166

    Picture { x: 146; y: 12; width: 160; height: 30; source: "common/wordmark"; opacity: 0.6 }
}
