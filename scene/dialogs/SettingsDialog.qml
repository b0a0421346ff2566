import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

StateAnimator {
    id: settings

    property real presence: 1

    objectName: "settings"
    anchors.fill: parent
    visible: false
    initial: "open"
    clips: ({
        open: {},
        settings_menu_show: { tracks: { presence: [[0, 0], [0.25, 1, "OutQuad"]] }, next: "open" },
        settings_menu_hide: { tracks: { presence: [[0, 1], [0.2, 0, "InQuad"]] }, events: [[0.2, "hidden"]] }
    })

    Dialog {
        visible: true
        opacity: settings.presence
        titleKey: "settings_title"
        spacing: Theme.step

        Tappable {
            id: difficulty
            objectName: ".difficulty"
            z: 1
            Layout.fillWidth: true
            implicitHeight: 204
            label: level.text

            Panel {
                anchors.fill: parent
                radius: Theme.corner
                color: Qt.lighter(Theme.well, difficulty.pressed ? 0.8 : difficulty.hovered ? 1.35 : 1)
                borderWidth: Theme.border
                borderColor: Theme.edge
            }
            TextRow {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.corner }

                Gauge { implicitWidth: 168 }
                ColumnLayout {
                    spacing: 0

                    Label {
                        objectName: ".title"
                        Layout.fillWidth: true
                        key: "difficulty_title"
                        align: RichText.Leading
                        size: Theme.textSmall
                        color: Theme.muted
                    }
                    Heading {
                        id: level
                        objectName: ".value"
                        Layout.fillWidth: true
                        align: RichText.Leading
                        maxLines: 1
                        color: Theme.goldLight
                    }
                }
                Icon { name: "chevron_down"; rotation: list.visible ? 180 : 0; color: Theme.sky }
            }
            Card {
                id: list
                objectName: "+.list"
                visible: false
                x: -Theme.gap
                y: parent.height + Theme.step
                width: parent.width + 2 * Theme.gap
                height: choices.implicitHeight + 2 * Theme.gap
                transformOrigin: Item.Top
                color: Theme.edge

                Blocker { anchors.fill: parent }
                DifficultyChoices { id: choices; anchors { fill: parent; margins: Theme.gap } }
            }
        }

        Volume { objectName: ".sounds"; Layout.topMargin: Theme.step; icon: "sound"; key: "settings_sounds"; muteKey: "settings_mute_sounds" }
        Volume { objectName: ".music"; icon: "music"; key: "settings_music"; muteKey: "settings_mute_music" }
        Toggle { objectName: ".timer"; Layout.fillWidth: true; icon: "timer"; key: "settings_timer" }
        Toggle { objectName: ".vibration"; Layout.fillWidth: true; icon: "vibration"; key: "settings_vibration" }
        Toggle { objectName: ".background"; Layout.fillWidth: true; icon: "star"; key: "settings_animated_background" }
        Toggle { objectName: ".holiday"; Layout.fillWidth: true; icon: "gift"; key: "settings_holiday" }
        Button { objectName: ".notifications"; Layout.fillWidth: true; Layout.topMargin: Theme.step; icon: "bell"; textSize: Theme.textBody }
        Button { objectName: ".done"; Layout.fillWidth: true; Layout.topMargin: Theme.step; primary: true; key: "settings_done" }
    }

    // A ".mute" switch, the name of what it silences, and the ".volume" slider.
    component Volume: TextRow {
        id: volume

        property alias icon: glyph.name
        property string key
        property alias muteKey: mute.labelKey

        ToggleControl {
            id: mute
            objectName: ".mute"
            implicitWidth: Theme.tapSize
            implicitHeight: Theme.tapSize
            Accessible.role: Accessible.CheckBox
            Accessible.name: label
            Accessible.checked: checked

            Panel {
                anchors { fill: parent; margins: 6 }
                radius: Theme.corner
                color: Qt.lighter(mute.checked ? Theme.well : Theme.edge, mute.pressed ? 0.8 : mute.hovered ? 1.2 : 1)
            }
            Icon { id: glyph; anchors.centerIn: parent; color: mute.checked ? Theme.muted : Theme.ink }
            Panel { anchors.centerIn: parent; visible: mute.checked; width: 90; height: 10; radius: 5; rotation: -45; color: Theme.wrong }
            FocusRing {}
        }
        Label { objectName: ".label"; key: volume.key; Layout.preferredWidth: 228; align: RichText.Leading; maxLines: 1 }
        Slider { objectName: ".volume"; Layout.fillWidth: true; value: 1; labelKey: volume.key }
    }
}
