import QtQuick
import ".."

// A square button with a glyph, named ".icon". Give it a `labelKey`.
RaisedButton {
    id: button

    property alias icon: glyph.name

    implicitHeight: Theme.tapSize

    Icon {
        id: glyph
        objectName: ".icon"
        anchors.centerIn: parent
        color: button.contentColor
    }
}
