import QtQuick
import Engine

// One of the glyphs in images/icons.
Picture {
    property string name

    source: name ? "icons/" + name : ""
    implicitWidth: 60
    implicitHeight: 60
}
