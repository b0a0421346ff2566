import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// The player's collection, tier by tier. It lies over the main menu.
Item {
    id: shop

    // False when there is no catalogue.
    property bool stocked: true

    component Tier: Column {
        spacing: Theme.step

        Heading {
            objectName: ".label"
            width: Theme.contentWidth
            height: 84
            size: Theme.textButton
            align: RichText.Leading
            color: Theme.goldLight
        }
        Grid {
            objectName: ".list"
            width: Theme.contentWidth
            columns: 3
            spacing: Theme.step
            layoutDirection: Stage.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        }
    }

    objectName: "shop"
    anchors.fill: parent
    visible: false

    Backdrop {
        opacity: 1
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.nightTop }
            GradientStop { position: 1; color: Theme.nightBottom }
        }
    }
    Heading { objectName: ".title"; x: 192; y: Theme.gap; width: parent.width - 2 * x; height: Theme.tapSize; key: "shop_title" }
    IconButton {
        objectName: ".close"
        x: Stage.mirrored ? parent.width - width - Theme.margin : Theme.margin
        y: Theme.gap
        icon: Stage.mirrored ? "forward" : "back"
        labelKey: "close"
        takesBackKey: true
    }
    Card {
        id: summary
        x: Theme.margin
        y: 168
        width: Theme.contentWidth
        height: 264

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.step

            TextRow {
                spacing: Theme.step

                Amount { objectName: ".available"; key: "shop_available"; amountColor: Theme.gold }
                Amount { objectName: ".winnings"; key: "shop_winnings" }
            }
            TextRow {
                Layout.leftMargin: Theme.step
                Layout.rightMargin: Theme.step

                Label { key: "shop_owned"; size: Theme.textNote }
                Bar { Layout.fillWidth: true; fillName: ".bar"; fillColor: Theme.right }
                Figure { objectName: ".count" }
            }
        }
    }
    Scroller {
        objectName: "+.scroller"
        anchors { left: parent.left; right: parent.right; top: summary.bottom; bottom: parent.bottom; margins: Theme.margin - inset }
        anchors { topMargin: Theme.step; bottomMargin: 0 }
        visible: shop.stocked

        Tier { objectName: ".middle_class" }
        Tier { objectName: ".affluent" }
        Tier { objectName: ".corvantiske" }
        Tier { objectName: ".multi_corvantiske" }
        Tier { objectName: ".billionaire"; Layout.bottomMargin: Theme.corner }
    }
    Column {
        anchors.centerIn: parent
        visible: !shop.stocked
        spacing: Theme.gap

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 360; height: 360; source: "mascot/sleeping" }
        Label { objectName: ".closed"; width: Theme.contentWidth; key: "shop_closed"; color: Theme.muted }
    }
    Prototype {
        objectName: ".item"

        PropertyCell {}
    }
}
