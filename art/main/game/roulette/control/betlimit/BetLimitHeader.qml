import QtQuick
import Orvane

Label { height: 50; size: Theme.heading; bold: true; color: "black" }
