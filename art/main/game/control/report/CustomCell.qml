import QtQuick
import Orvane

ReportRow { ground: Qt.alpha(Theme.night, 0.5) }
