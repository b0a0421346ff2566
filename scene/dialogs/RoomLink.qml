import QtQuick
import QtQuick.Layouts
import ".."
import "../controls"

// Covers everything while an invitation is being followed.
Dialog {
    objectName: "room_link"
    titleKey: "duel_link_title"
    crest: "mascot/host"
    closable: false

    Spinner { Layout.alignment: Qt.AlignHCenter; implicitWidth: 132; thickness: 14 }
    Label { Layout.fillWidth: true; key: "duel_connecting"; color: Theme.muted }
}
