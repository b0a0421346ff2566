import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Dialog {
    // What it gives (".amount", ".gem") and the button that takes it (".take", with a ".plate" and a ".label").
    component Offer: Card {
        property alias picture: art.source
        property alias nameKey: name.key
        property alias actionKey: action.key
        readonly property alias available: take.interactable

        Layout.fillWidth: true
        implicitHeight: 612
        color: Theme.well

        Label { id: name; x: Theme.gap; y: Theme.gap; width: parent.width - 2 * x; height: 72; weight: Font.ExtraBold }
        Picture {
            id: art
            anchors.horizontalCenter: parent.horizontalCenter
            y: 108
            width: 216
            height: 216
            opacity: take.interactable ? 1 : 0.45
        }
        // Sized to the amount by the game.
        Panel { objectName: ".tag"; anchors.centerIn: gain; radius: height / 2; color: Theme.panel }
        Row {
            id: gain
            anchors.horizontalCenter: parent.horizontalCenter
            y: 336
            spacing: Theme.step

            Figure { objectName: ".amount"; height: 84; size: Theme.textTitle; color: take.interactable ? Theme.ink : Theme.muted }
            Picture { objectName: ".gem"; y: 6; width: 72; height: 72; source: "items/gem" }
        }
        Tappable {
            id: take
            objectName: ".take"
            // Taking the gift, or watching the clip once it is gone, is the shop's way on.
            takesFocus: true
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.corner }
            width: 324
            height: Theme.buttonHeight
            label: action.text

            Picture {
                objectName: "+.plate"
                y: take.pressed ? Theme.lip - 4 : take.hovered && take.interactable ? -4 : 0
                width: parent.width
                height: parent.height
                source: "items/plate"

                Label {
                    id: action
                    objectName: ".label"
                    anchors { fill: parent; margins: Theme.step; bottomMargin: Theme.step + Theme.lip }
                    size: Theme.textButton
                    weight: Font.ExtraBold
                    color: take.interactable ? Theme.dark : Theme.muted
                }
            }
        }
    }

    objectName: "gems_shop"
    titleKey: "gems_shop_title"
    crest: "items/gems_pile"

    Subtitle { key: "gems_shop_hint" }
    TextRow {
        Offer { objectName: ".daily"; picture: "items/gift"; nameKey: "gems_shop_daily" }
        Offer { id: video; objectName: ".video"; picture: "categories/film"; nameKey: "gems_shop_video"; actionKey: "gems_shop_watch" }
    }
    Label { Layout.fillWidth: true; visible: !video.available; key: "gems_shop_video_later"; size: Theme.textSmall; color: Theme.muted }
}
