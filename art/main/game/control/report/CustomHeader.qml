import QtQuick
import Orvane

ReportRow { textColor: Theme.glow; bold: true; ground: Qt.alpha(Theme.buttonTop, 0.5) }
