import QtQuick
import Orvane

Label { width: 220; height: 48; size: Theme.heading; bold: true }
