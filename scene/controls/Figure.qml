import QtQuick

// A number, an amount, a code or somebody's name: it reads the same way in every language.
OnlyRightToLeftText {
    weight: Font.ExtraBold
    maxLines: 1
}
