import QtQuick

// A label that the right-to-left switch leaves alone: its text is never shaped or reversed.
Label {
    keepsDirection: true
}
