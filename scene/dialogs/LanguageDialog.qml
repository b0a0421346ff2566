import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// The current language, and below it the list that unrolls to choose another.
Dialog {
    objectName: "language"
    titleKey: "language_title"

    Choice { objectName: ".current"; keepsDirection: true; mark: "chevron_down"; marked: true; opens: list }
    ColumnLayout {
        id: list
        objectName: "+.list"
        visible: false
        transformOrigin: Item.Top
        spacing: Theme.step

        Field { objectName: ".search"; Layout.fillWidth: true; icon: "search"; placeholderKey: "language_search"; maximumLength: 40 }
        Scroller {
            objectName: "+.scroller"
            Layout.fillWidth: true
            Layout.leftMargin: -inset
            Layout.rightMargin: -inset
            implicitHeight: 1008

            Item {
                id: page
                Layout.fillWidth: true
                implicitHeight: Math.max(1, rows.visibleChildren.length) * (Theme.tapSize + rows.spacing) - rows.spacing

                Column { id: rows; objectName: ".rows"; spacing: Theme.step }
                Label {
                    objectName: ".none_found"
                    anchors.fill: parent
                    visible: rows.visibleChildren.length === 0
                    key: "language_none_found"
                    color: Theme.muted
                }
                Prototype {
                    objectName: ".row"

                    Choice { width: page.width; keepsDirection: true }
                }
            }
        }
    }
    Button { objectName: ".done"; Layout.fillWidth: true; primary: true; key: "settings_done" }
}
