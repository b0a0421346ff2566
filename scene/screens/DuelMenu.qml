import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// The record above, and below it one of four panels: the ways to play, and the three steps to a private room.
Item {
    component BackButton: IconButton {
        objectName: ".back"
        icon: Stage.mirrored ? "forward" : "back"
        labelKey: "duel_back"
    }
    // A large button that says what it leads to.
    component Way: RaisedButton {
        id: way

        property alias key: title.key
        property alias hintKey: hint.key
        property alias picture: art.source
        // Off until the rooms service has answered.
        property bool needsConnection: false

        Layout.fillWidth: true
        implicitHeight: 228
        interactable: !needsConnection
        label: title.text

        TextRow {
            anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.corner; rightMargin: Theme.corner }

            Panel {
                implicitWidth: 168
                implicitHeight: 168
                radius: 84
                color: Theme.well

                Picture { id: art; objectName: ".icon"; anchors { fill: parent; margins: Theme.gap } }
            }
            ColumnLayout {
                spacing: 0

                Label {
                    id: title
                    Layout.fillWidth: true
                    Layout.preferredHeight: 78
                    align: RichText.Leading
                    size: Theme.textLarge
                    weight: Font.ExtraBold
                    color: way.contentColor
                }
                Label {
                    id: hint
                    Layout.fillWidth: true
                    Layout.maximumHeight: 96
                    visible: !connecting.visible
                    align: RichText.Leading
                    size: Theme.textNote
                    color: way.contentColor
                }
                TextRow {
                    id: connecting
                    objectName: ".connecting"
                    visible: way.needsConnection
                    spacing: Theme.step

                    Spinner { implicitWidth: 42; thickness: 7 }
                    Label { Layout.fillWidth: true; key: "duel_connecting"; align: RichText.Leading; size: Theme.textNote; color: Theme.muted }
                }
            }
        }
    }
    component Step: Card {
        default property alias contents: column.data
        property alias titleKey: heading.key

        anchors.fill: parent
        visible: false

        BackButton { x: Stage.mirrored ? parent.width - width - Theme.gap : Theme.gap; y: Theme.gap; takesBackKey: true }
        Heading { id: heading; objectName: ".title"; x: 168; y: Theme.gap; width: parent.width - 2 * x; height: Theme.tapSize }
        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.margin; topMargin: 168 }
            spacing: Theme.gap
        }
    }
    component Advice: Label {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 0
        color: Theme.muted
    }

    objectName: "duel_menu"
    anchors.fill: parent
    visible: false

    BackButton { x: Stage.mirrored ? parent.width - width - Theme.margin : Theme.margin; y: Theme.gap; takesBackKey: home.visible }
    Heading { objectName: ".title"; x: 192; y: Theme.gap; width: parent.width - 2 * x; height: Theme.tapSize; key: "menu_duel"; size: Theme.textDisplay }
    DuelStatistics { x: Theme.margin; y: 180; width: Theme.contentWidth }

    Item {
        x: Theme.margin
        y: 900
        width: Theme.contentWidth
        height: 972

        ColumnLayout {
            id: home
            objectName: "+.home"
            anchors.fill: parent
            spacing: Theme.gap

            TextRow {
                Layout.fillHeight: true
                spacing: Theme.margin

                Picture { implicitWidth: 360; implicitHeight: 360; flipped: Stage.mirrored; source: "mascot/pointing" }
                Label { Layout.fillWidth: true; Layout.preferredHeight: 384; key: "duel_invitation"; align: RichText.Leading; size: Theme.textButton }
            }
            Way {
                objectName: ".play"
                needsConnection: true
                takesFocus: true
                color: Theme.gold
                picture: "modes/duel"
                key: "duel_play"
                hintKey: "duel_play_hint"
            }
            Way {
                objectName: ".friend"
                needsConnection: true
                picture: "lifelines/audience"
                key: "duel_friend"
                hintKey: "duel_friend_hint"
            }
        }
        Step {
            objectName: ".choose"
            titleKey: "duel_friend"

            Advice { key: "duel_choose_text" }
            Way { objectName: ".create"; color: Theme.gold; takesFocus: true; picture: "icons/plus"; key: "duel_create"; hintKey: "duel_create_hint" }
            Way { objectName: ".join"; picture: "icons/key"; key: "duel_join"; hintKey: "duel_join_hint" }
        }
        Step {
            objectName: ".create"
            titleKey: "duel_create"

            Advice { key: "duel_create_text" }
            Panel {
                Layout.fillWidth: true
                implicitHeight: 192
                radius: Theme.corner
                color: Theme.well

                TextRow {
                    anchors { fill: parent; margins: Theme.gap }

                    IconButton { objectName: ".renew"; icon: "refresh"; labelKey: "duel_new_code" }
                    Figure { objectName: ".code"; Layout.fillWidth: true; Layout.fillHeight: true; size: Theme.textHuge; color: Theme.goldLight }
                    IconButton { objectName: ".copy"; icon: "copy"; labelKey: "duel_copy_code" }
                }
            }
            Button { objectName: ".invite"; Layout.fillWidth: true; icon: "share"; key: "duel_invite" }
            Button { objectName: ".start"; Layout.fillWidth: true; primary: true; icon: "play"; key: "duel_open_room" }
        }
        Step {
            objectName: ".join"
            titleKey: "duel_join"

            Advice { key: "duel_join_text" }
            Field {
                objectName: ".code"
                // Typing the code is the way on; Connect waits for it.
                takesFocus: true
                Layout.fillWidth: true
                implicitHeight: 162
                centred: true
                textSize: Theme.textHero
                capitals: true
                maximumLength: 12
                placeholderKey: "duel_code"
            }
            Button { objectName: ".paste"; Layout.fillWidth: true; icon: "copy"; key: "duel_paste" }
            Button { objectName: ".connect"; Layout.fillWidth: true; primary: true; icon: "play"; key: "duel_connect" }
        }
    }
}
