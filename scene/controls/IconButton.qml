import QtQuick
import Engine
import ".."

// A square button with a glyph, named ".icon". Give it a `labelKey`.
RaisedButton {
    id: button

    property alias icon: glyph.name
    // A glyph that points somewhere turns round with the language.
    property bool directional: false

    implicitHeight: Theme.tapSize

    Icon {
        id: glyph
        objectName: ".icon"
        anchors.centerIn: parent
        color: button.contentColor
        flipped: button.directional && Stage.mirrored
    }
}
