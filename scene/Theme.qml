pragma Singleton
import QtQuick

// Every colour, distance and type size of the game. Lengths are canvas units.
QtObject {
    readonly property color nightTop: "#0B1826"
    readonly property color nightBottom: "#15324D"
    readonly property color panel: "#1C3D5C"
    readonly property color edge: "#2F5C85"
    // A tile that asks to be tapped.
    readonly property color panelLight: "#27517A"
    // What lies sunk into a panel: tracks, fields, tiles.
    readonly property color well: "#10263C"
    // Where an answer or a player is yet to come.
    readonly property color emptySeat: "#730B1826"
    readonly property color backdrop: "#E0050C14"
    // Darkens a blurred copy of the screen.
    readonly property color blurShade: "#7A8694"
    readonly property color ink: "#F7F3EA"
    readonly property color muted: "#A9BDD1"
    // Text on gold, sky, right and gem.
    readonly property color dark: "#0B1826"
    readonly property color gold: "#FEA402"
    readonly property color goldLight: "#FFD166"
    readonly property color sky: "#19A4FF"
    readonly property color right: "#2FBF71"
    readonly property color wrong: "#E5484D"
    readonly property color gem: "#B07CFF"
    // A verdict as the colour of words, and as a tint of the tile behind them.
    readonly property color rightLight: "#7BE3AB"
    readonly property color wrongLight: "#FFA3A0"
    readonly property color rightWash: "#14493F"
    readonly property color wrongWash: "#1F2840"
    // Leaves a picture its own colours.
    readonly property color untinted: "white"

    readonly property real step: 12
    readonly property real gap: 24
    readonly property real margin: 48
    readonly property real corner: 36
    readonly property real border: 4
    // The darker lower edge of a button.
    readonly property real lip: 12
    readonly property real tapSize: 120
    readonly property real buttonHeight: 132
    readonly property real contentWidth: 984

    readonly property real textSmall: 32
    readonly property real textNote: 36
    readonly property real textBody: 42
    readonly property real textButton: 48
    readonly property real textLarge: 54
    readonly property real textTitle: 60
    readonly property real textDisplay: 66
    readonly property real textHero: 90
    readonly property real textHuge: 108
}
