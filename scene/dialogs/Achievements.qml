import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

ListDialog {
    objectName: "achievements"
    titleKey: "menu_achievements"

    TextRow {
        Picture { objectName: ".avatar"; implicitWidth: Theme.tapSize; implicitHeight: Theme.tapSize }
        Figure { objectName: ".name"; Layout.fillWidth: true; align: RichText.Leading; size: Theme.textButton; richText: false }
        Picture { implicitWidth: 72; implicitHeight: 72; source: "items/trophy" }
        Figure { objectName: ".count"; size: Theme.textButton; color: Theme.gold }
    }

    Prototype {
        objectName: ".row"
        visible: false

        Card {
            Layout.fillWidth: true
            implicitHeight: Math.max(words.implicitHeight, Theme.tapSize) + 2 * Theme.gap
            color: Theme.well
            borderColor: tick.visible ? Theme.gold : Theme.well

            TextRow {
                anchors { fill: parent; margins: Theme.gap }

                Picture { objectName: ".picture"; implicitWidth: 108; implicitHeight: 108; opacity: tick.visible ? 1 : 0.4 }
                ColumnLayout {
                    id: words
                    spacing: 6

                    Label { objectName: ".title"; Layout.fillWidth: true; align: RichText.Leading; weight: Font.ExtraBold }
                    Label { objectName: ".text"; Layout.fillWidth: true; align: RichText.Leading; size: Theme.textSmall; color: Theme.muted }
                    TextRow {
                        objectName: ".progress"

                        Bar { Layout.fillWidth: true; fillName: ".bar" }
                        Figure { objectName: ".steps"; size: Theme.textSmall }
                    }
                    Flow {
                        objectName: ".holders"
                        Layout.fillWidth: true
                        visible: false
                        spacing: Theme.step
                        layoutDirection: Stage.mirrored ? Qt.RightToLeft : Qt.LeftToRight
                    }
                }
                Item {
                    implicitWidth: tick.width
                    implicitHeight: tick.height

                    Icon { id: tick; objectName: ".unlocked"; name: "check"; color: Theme.right }
                    Icon { visible: !tick.visible; name: "lock"; color: Theme.edge }
                }
            }
        }
    }
    // Another profile that has the achievement.
    Prototype {
        objectName: ".holder"
        visible: false

        TextRow {
            spacing: Theme.step / 2

            Picture { objectName: ".avatar"; implicitWidth: 48; implicitHeight: 48 }
            Figure { objectName: ".name"; Layout.maximumWidth: 480; size: Theme.textSmall; color: Theme.sky; richText: false }
        }
    }
}
