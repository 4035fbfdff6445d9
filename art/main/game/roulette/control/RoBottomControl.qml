import QtQuick
import Orvane

Panel { width: 1270; height: 166 }
