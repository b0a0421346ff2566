import QtQuick
import QtQuick.Layouts
import ".."
import "../controls"

Dialog {
    objectName: "feedback"
    titleKey: "feedback_title"
    crest: "mascot/thinking"

    Field { objectName: ".message"; Layout.fillWidth: true; implicitHeight: 336; placeholderKey: "feedback_message" }
    Field { objectName: ".email"; Layout.fillWidth: true; icon: "mail"; maximumLength: 254; placeholderKey: "feedback_email" }
    Label { objectName: ".text"; Layout.fillWidth: true; key: "feedback_text"; size: Theme.textSmall; color: Theme.muted }
    Button { objectName: ".send"; Layout.fillWidth: true; primary: true; key: "form_send" }
}
