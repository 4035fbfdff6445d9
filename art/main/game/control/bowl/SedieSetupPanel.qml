import QtQuick
import Orvane
import ".."

Panel {
    width: 162; height: 64

    Switches { x: 8; y: 8; switchWidth: 70 }
}
