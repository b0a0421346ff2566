import QtQuick
import QtQuick.Layouts
import ".."
import "../controls"

Dialog {
    component Answer: Field {
        Layout.fillWidth: true
        maximumLength: 100
        icon: "cross"
        placeholderKey: "add_question_wrong"
    }

    objectName: "add_question"
    titleKey: "add_question_title"
    crest: "mascot/pointing"

    Subtitle { objectName: ".text"; key: "add_question_text" }
    Field {
        objectName: ".question"
        Layout.fillWidth: true
        implicitHeight: 228
        maximumLength: 300
        placeholderKey: "add_question_question"
    }
    Answer { objectName: ".a"; icon: "check"; placeholderKey: "add_question_correct" }
    Answer { objectName: ".b" }
    Answer { objectName: ".c" }
    Answer { objectName: ".d" }
    Button { objectName: ".send"; Layout.fillWidth: true; Layout.topMargin: Theme.step; primary: true; key: "form_send" }
}
