import QtQuick

BacaratSurface {
    markersName: "bacaratResultControl"
    stacksName: "bacaratChipContainer"
    buttonsName: "bacaratBetButtonControl"
}
