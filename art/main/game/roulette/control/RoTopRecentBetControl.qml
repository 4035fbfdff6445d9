import QtQuick
import "../../control/report"

TopRecentBetControl { width: 183; height: 63 }
