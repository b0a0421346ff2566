import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// The game's own rewarded clip: three slides, each of which drifts in as the one before it fades.
Item {
    id: advert

    // From 0 to 1 over the clip's length.
    property real progress: 0

    objectName: "advert"
    anchors.fill: parent
    visible: false

    NightSky { Blocker { anchors.fill: parent } }
    TextRow {
        x: Theme.margin
        y: Theme.gap
        width: Theme.contentWidth
        height: Theme.tapSize

        Label { key: "advert_label"; color: Theme.muted }
        Item { Layout.fillWidth: true }
        Figure { objectName: ".seconds"; size: Theme.textTitle }
        IconButton { objectName: ".close"; icon: "close"; labelKey: "advert_close"; takesBackKey: true }
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: 900
        height: 900
        source: "items/glow"
        color: Qt.alpha(Theme.sky, 0.35)
    }
    Repeater {
        model: [["modes/duel", "advert_duel"], ["modes/daily", "advert_daily"], ["items/chest", "advert_shop"]]

        Item {
            required property int index
            required property var modelData
            readonly property real phase: advert.progress * 3 - index
            readonly property real arrived: Math.min(1, Math.max(0, phase * 6))

            x: (1 - arrived) * (1 - arrived) * 360
            width: advert.width
            opacity: Math.min(arrived, index === 2 ? 1 : (1 - phase) * 8)
            visible: opacity > 0

            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 480; width: 540; height: 540; source: modelData[0] }
            Heading { x: 132; y: 1128; width: parent.width - 2 * x; height: 264; size: Theme.textHero; key: modelData[1] }
        }
    }
    Label { x: Theme.margin; y: 1668; width: Theme.contentWidth; height: 108; key: "advert_watch_to_end"; color: Theme.muted }
    Bar { x: Theme.margin; y: 1788; width: Theme.contentWidth; fillColor: Theme.gem; fillAmount: advert.progress }
}
