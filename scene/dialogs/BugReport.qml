import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Dialog {
    objectName: "bug_report"
    titleKey: "bug_report_title"

    Label { objectName: ".question"; Layout.fillWidth: true; weight: Font.Bold }
    Repeater {
        model: ["A", "B", "C", "D"]

        TextRow {
            id: answer

            required property int index
            required property string modelData

            Layout.fillHeight: false
            Layout.topMargin: index ? -Theme.step : 0

            Figure { Layout.preferredWidth: Theme.margin; text: answer.modelData; size: Theme.textNote; color: Theme.gold }
            Label {
                objectName: ".answer." + answer.index
                Layout.fillWidth: true
                align: RichText.Leading
                size: Theme.textNote
                richText: false
                color: Theme.muted
            }
        }
    }
    Field { objectName: ".comment"; Layout.fillWidth: true; Layout.topMargin: Theme.step; implicitHeight: 264; placeholderKey: "bug_report_comment" }
    Label { objectName: ".hint"; Layout.fillWidth: true; key: "bug_report_puzzle"; size: Theme.textNote; color: Theme.muted }
    // A sum reads from the left in every language.
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.step
        Layout.fillWidth: false
        spacing: Theme.gap

        Figure { objectName: ".puzzle"; size: Theme.textTitle }
        Field { objectName: ".result"; implicitWidth: 288; centred: true; maximumLength: 6; placeholderKey: "bug_report_result" }
    }
    Button { objectName: ".send"; Layout.fillWidth: true; primary: true; key: "form_send" }
}
