import QtQuick.Layouts
import ".."

// What a dialog has to say, above its buttons.
Label {
    Layout.fillWidth: true
    Layout.topMargin: -Theme.step
    Layout.bottomMargin: Theme.gap
}
