import QtQuick
import "../bet"

BetButtons { columns: 3; buttonWidth: 142; buttonHeight: 110 }
