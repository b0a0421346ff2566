import QtQuick

// A number, an amount, a code or somebody's name: it reads the same way in every language.
Label {
    keepsDirection: true
    weight: Font.ExtraBold
    maxLines: 1
}
