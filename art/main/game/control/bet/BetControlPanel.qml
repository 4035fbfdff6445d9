import QtQuick

BetButtons { columns: 1; buttonWidth: 189; buttonHeight: 76; confirmHeight: 105 }
