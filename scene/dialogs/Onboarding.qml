import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// The host explains a screen. A step's canvas is not drawn over the overlay: the overlay leaves a hole for it.
Item {
    id: overlay

    readonly property int sortingOrder: 50
    property rect hole

    objectName: "onboarding"
    anchors.fill: parent
    visible: false

    Picture {
        objectName: ".background"
        x: -Stage.overscanX
        y: -Stage.overscanY
        width: parent.width + 2 * Stage.overscanX
        height: parent.height + 2 * Stage.overscanY
        stretch: true
        source: "items/plain"
        color: Qt.alpha(Theme.backdrop, 0)
        hole: Qt.rect(overlay.hole.x - x, overlay.hole.y - y, overlay.hole.width, overlay.hole.height)
        holeRadius: Theme.corner + Theme.step

        Blocker { anchors.fill: parent }
        Tappable { objectName: "onboarding.continue"; anchors.fill: parent; labelKey: "onboarding_ok"; takesBackKey: true; tabStop: false }
    }
    Panel {
        objectName: ".skip"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: Theme.contentWidth
        height: Theme.tapSize
        radius: height / 2
        color: Theme.well

        Label { anchors { fill: parent; margins: Theme.step } key: "onboarding_skip"; color: Theme.muted }
    }

    Step { objectName: ".answers"; key: "onboarding_answers"; targets: ["game.answer.0", "game.answer.3"] }
    Step { objectName: ".lifelines"; key: "onboarding_lifelines"; targets: ["game.lifeline"] }
    Step { objectName: ".walk_away"; key: "onboarding_walk_away"; targets: ["game.walk_away", "game.ladder"] }
    Step { objectName: ".mode"; key: "onboarding_mode"; targets: ["menu.mode_row"] }
    Step { objectName: ".challenge"; key: "onboarding_challenge"; targets: ["challenge"] }
    Step { objectName: ".shop"; key: "onboarding_shop"; targets: ["menu.shop"] }
    Step { objectName: ".duel"; key: "onboarding_duel"; targets: ["duel_menu.play"] }
    Step { objectName: ".friend"; key: "onboarding_friend"; targets: ["duel_menu.friend"] }

    Card {
        objectName: ".help"
        visible: false
        anchors.centerIn: parent
        width: Theme.contentWidth
        height: rules.height + 2 * Theme.margin

        ColumnLayout {
            id: rules
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.corner

            Heading { Layout.fillWidth: true; key: "help_title" }
            Rule { picture: "items/coins"; key: "help_ladder" }
            Rule { picture: "items/heart"; key: "help_mistakes" }
            Rule { picture: "lifelines/audience"; key: "help_audience" }
            Rule { picture: "lifelines/fifty_fifty"; key: "help_fifty_fifty" }
            Rule { picture: "lifelines/friend"; key: "help_friend" }
            Rule { picture: "lifelines/change"; key: "help_change" }
            Button { objectName: ".ok"; Layout.fillWidth: true; primary: true; key: "onboarding_ok" }
        }
    }

    component Rule: TextRow {
        property alias picture: picture.source
        property alias key: words.key

        Picture { id: picture; implicitWidth: 108; implicitHeight: 108 }
        Label { id: words; Layout.fillWidth: true; align: RichText.Leading; size: Theme.textNote }
    }

    component Step: Item {
        id: step

        property alias key: advice.key
        // The names of the objects that the step points at.
        property var targets
        property int sortingOrder: 5
        property rect place
        readonly property bool hintAbove: place.y + place.height / 2 > height / 2

        anchors.fill: parent
        onSortingOrderChanged: {
            if (sortingOrder > overlay.sortingOrder)
                place = Stage.bringIntoView(targets, Theme.step);
            overlay.hole = sortingOrder > overlay.sortingOrder ? place : Qt.rect(0, 0, 0, 0);
        }

        Panel {
            objectName: "+.frame"
            visible: false
            x: step.place.x
            y: step.place.y
            width: step.place.width
            height: step.place.height
            radius: Theme.corner + Theme.step
            hollow: true
            borderWidth: 8
            color: Theme.gold

            Tappable { objectName: ".target"; anchors.fill: parent; visible: step.sortingOrder > overlay.sortingOrder; label: advice.text }
        }
        Card {
            objectName: "+.hint"
            visible: false
            x: Theme.margin
            y: step.hintAbove ? step.place.y - height - Theme.corner : step.place.y + step.place.height + Theme.corner
            width: Theme.contentWidth
            height: row.height + 2 * Theme.corner
            borderColor: Theme.gold

            TextRow {
                id: row
                x: Theme.gap
                y: Theme.corner
                width: parent.width - 2 * Theme.gap

                Picture { objectName: ".host"; implicitWidth: 264; implicitHeight: 264; source: "mascot/pointing"; flipped: Stage.mirrored }
                ColumnLayout {
                    spacing: Theme.gap

                    Label { id: advice; Layout.fillWidth: true; align: RichText.Leading }
                    Button { objectName: ".ok"; Layout.fillWidth: true; primary: true; key: "onboarding_ok" }
                }
            }
        }
    }
}
