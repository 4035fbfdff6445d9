pragma Singleton
import QtQuick

// Every colour and type size of the art.
QtObject {
    readonly property color night: "#070b14"
    readonly property color panelTop: "#18253f"
    readonly property color panelBottom: "#0b1220"
    readonly property color well: "#b3050810"
    readonly property color veil: "#b303050a"
    readonly property color buttonTop: "#2d4068"
    readonly property color buttonBottom: "#16223c"

    readonly property color gold: "#d9b45b"
    readonly property color goldLight: "#f6e3a1"
    readonly property color goldDark: "#8a6a24"
    readonly property color edge: "#99d9b45b"
    readonly property color hairline: "#33d9b45b"
    readonly property color glow: "#ffff00"

    readonly property color ivory: "#f7f1e1"
    readonly property color ivoryShade: "#ece3ca"
    readonly property color grid: "#d5cbb0"
    readonly property color feltTop: "#126645"
    readonly property color feltBottom: "#093a27"
    readonly property color mat: "#38020f09"

    readonly property color red: "#d8323c"
    readonly property color redDark: "#7a151d"
    readonly property color blue: "#2478e0"
    readonly property color blueDark: "#103a7a"
    readonly property color amber: "#f0a020"
    readonly property color amberDark: "#84500a"
    readonly property color green: "#1fa055"
    readonly property color greenDark: "#0c532b"
    readonly property color blackLight: "#2e333f"

    readonly property color text: "#ffffff"
    readonly property color textMuted: "#a9b6cf"
    readonly property color ink: "#1a1c22"
    readonly property color alertTitle: "#ffcc00"
    readonly property color alertText: "#ff0000"
    readonly property color countRed: "#ff0000"
    readonly property color countBlue: "#13c3ff"
    readonly property color countGreen: "#00cc00"
    readonly property color countYellow: "#ffff00"

    readonly property string family: "Source Sans Pro"
    readonly property int caption: 16
    readonly property int body: 20
    readonly property int heading: 26
    readonly property int display: 40

    readonly property real radius: 8
    readonly property real gutter: 5
}
