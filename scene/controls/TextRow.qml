import QtQuick
import QtQuick.Layouts
import Engine
import ".."

// A row that starts on the side where the language does.
RowLayout {
    spacing: Theme.gap
    layoutDirection: Stage.mirrored ? Qt.RightToLeft : Qt.LeftToRight
}
