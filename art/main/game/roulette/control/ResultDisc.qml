import QtQuick
import Orvane

// The disc under the winning number, in the number's colour.
Plate { x: 61; y: 5; width: 61; height: 61; radius: 30.5; edgeColor: Theme.goldLight; edgeWidth: 2 }
