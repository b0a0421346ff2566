import QtQuick
import ".."

Label {
    size: Theme.textTitle
    weight: Font.ExtraBold
}
