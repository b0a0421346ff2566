import QtQuick.Layouts
import ".."

// A quiet line under a dialog's title, which introduces what follows.
Label {
    Layout.fillWidth: true
    Layout.topMargin: -Theme.corner
    Layout.bottomMargin: Theme.step
    color: Theme.muted
}
