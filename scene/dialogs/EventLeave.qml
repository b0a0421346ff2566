import QtQuick
import QtQuick.Layouts
import ".."
import "../controls"

Dialog {
    objectName: "event_leave"
    titleKey: "event_leave_title"
    crest: "mascot/thinking"
    closable: false

    Message { key: "event_leave_text" }
    Button { objectName: ".cancel"; Layout.fillWidth: true; key: "event_leave_cancel"; primary: true; takesBackKey: true }
    Button { objectName: ".confirm"; Layout.fillWidth: true; key: "event_leave_confirm" }
}
