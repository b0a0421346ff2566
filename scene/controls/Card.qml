import QtQuick
import Engine
import ".."

Panel {
    color: Theme.panel
    radius: Theme.corner
    borderWidth: Theme.border
    borderColor: Theme.edge
}
