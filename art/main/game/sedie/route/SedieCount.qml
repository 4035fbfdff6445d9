import QtQuick
import Orvane

Label { size: Theme.heading; bold: true }
