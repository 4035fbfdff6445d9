import QtQuick
import "../../control/bet"

BetButtons { columns: 3; buttonWidth: 255; buttonHeight: 70 }
