import QtQuick
import QtQuick.Layouts
import Engine
import ".."

// A sum of money, named ".amount", under its caption.
Panel {
    property alias key: caption.key
    property alias amountColor: amount.color

    Layout.fillWidth: true
    implicitHeight: 144
    radius: Theme.gap
    color: Theme.well

    Label { id: caption; x: Theme.step; y: Theme.step; width: parent.width - 2 * x; height: 48; size: Theme.textSmall; maxLines: 1; color: Theme.muted }
    Figure { id: amount; objectName: ".amount"; x: Theme.step; y: 60; width: parent.width - 2 * x; height: 72; size: Theme.textButton }
}
