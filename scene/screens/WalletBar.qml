import QtQuick
import Engine
import ".."
import "../controls"

// Hearts and gems, at the top of both the main menu and the game screen.
Item {
    id: bar

    // Whether a tap on the gems leads to the shop.
    property bool offersShop: false
    // The control of the screen's top bar that Tab reaches just before the wallet.
    property Item follows: null

    component Pill: Panel {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 84
        radius: height / 2
        color: Theme.well
        borderWidth: Theme.border
        borderColor: Theme.edge
    }
    component Burst: Emitter {
        x: Stage.mirrored ? parent.width - 48 : 48
        y: 60
        count: 12
        lifetime: 0.9
        particleSize: 36
        speed: 420
        spread: 360
        gravity: 500
    }

    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.gap
    width: 500
    height: Theme.tapSize

    // Mirrored in a language that runs from the right, down to the order inside each pill.
    Row {
        objectName: "wallet"
        anchors.centerIn: parent
        spacing: Theme.step
        layoutDirection: Stage.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        Tappable {
            id: hearts
            objectName: ".hearts"
            width: 192
            tabAfter: bar.follows
            labelKey: "wallet_hearts"

            Pill {}
            Picture { objectName: ".icon"; x: Stage.mirrored ? parent.width - width - 18 : 18; y: 28; width: 66; height: 66; source: "items/heart" }
            // The game writes its one sign at four and a half times this size.
            Figure { objectName: ".count"; x: Stage.mirrored ? 18 : 84; y: -4; width: 90; height: parent.height; size: 16; minSize: 12 }
            Burst { objectName: ".used"; sources: ["items/heart"] }
        }
        Tappable {
            id: gems
            objectName: ".gems"
            width: bar.offersShop ? 288 : 228
            tabAfter: hearts
            labelKey: "wallet_gems"
            interactable: bar.offersShop

            Pill { borderColor: gems.hovered && gems.interactable ? Theme.gem : Theme.edge }
            Picture { x: Stage.mirrored ? parent.width - width - 18 : 18; y: 28; width: 66; height: 66; source: "items/gem" }
            Figure { objectName: ".count"; x: Stage.mirrored ? parent.width - width - 90 : 90; width: 120; height: parent.height; size: Theme.textButton }
            Panel {
                visible: bar.offersShop
                x: Stage.mirrored ? Theme.step : parent.width - width - Theme.step
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 60
                radius: 30
                color: Qt.darker(Theme.gem, gems.pressed ? 1.25 : 1)

                Icon { anchors.centerIn: parent; width: 40; height: 40; name: "plus"; color: Theme.dark }
            }
            Burst { objectName: ".added"; count: 20; sources: ["items/gem", "items/sparkle"] }
            Burst { objectName: ".used"; count: 5; direction: 270; spread: 90; speed: 240; sources: ["items/gem"] }
        }
    }
}
