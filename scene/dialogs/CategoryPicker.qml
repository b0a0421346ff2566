import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Dialog {
    objectName: "category"
    titleKey: "category_title"
    crest: "mascot/thinking"
    closable: false

    Subtitle { key: "category_hint" }
    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        layoutDirection: Stage.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: 4

            RaisedButton {
                id: card

                required property int index
                property bool paid: false
                readonly property real faceHeight: 350

                objectName: ".card." + index
                Layout.fillWidth: true
                takesFocus: true
                implicitHeight: faceHeight + 84 + Theme.lip
                borderWidth: paid ? Theme.border : 0
                borderColor: Theme.gem
                // Locked while its reel turns, which must not make it blink.
                dimsWhenDisabled: false
                label: faces.count ? faces.itemAt(0).name : ""

                Item {
                    y: Theme.border
                    width: parent.width
                    height: card.faceHeight
                    clip: true

                    // The card's own face, and below it the five that roll past in a spin.
                    Column {
                        objectName: "+.reel"

                        Repeater {
                            id: faces
                            model: 6

                            Item {
                                required property int index
                                readonly property alias name: caption.text

                                objectName: ".face." + index
                                width: card.width
                                height: card.faceHeight

                                Picture { objectName: ".picture"; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap; width: 228; height: 228 }
                                Label { id: caption; objectName: ".name"; x: Theme.gap; y: 264; width: parent.width - 2 * x; height: 78; size: Theme.textButton; weight: Font.ExtraBold }
                            }
                        }
                    }
                }
                Panel {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
                    width: 264
                    height: 60
                    radius: 30
                    color: Theme.well

                    Label { anchors.fill: parent; visible: !card.paid; key: "category_free"; size: Theme.textNote; color: Theme.rightLight }
                    Figure { objectName: ".price"; anchors.fill: parent; visible: card.paid; size: Theme.textNote }
                }
            }
        }
    }
    Button { objectName: ".reroll"; Layout.fillWidth: true; icon: "refresh" }
}
