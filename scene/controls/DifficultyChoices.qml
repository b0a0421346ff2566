import QtQuick
import QtQuick.Layouts
import ".."

// The five difficulties, named by their stored values. Kids comes first, as on the gauge.
ColumnLayout {
    spacing: Theme.step

    Choice { objectName: ".4"; picture: "difficulty/kids"; key: "difficulty_5"; hintKey: "difficulty_5_hint" }
    Choice { objectName: ".0"; picture: "difficulty/easy"; key: "difficulty_1"; hintKey: "difficulty_1_hint" }
    Choice { objectName: ".1"; picture: "difficulty/middle"; key: "difficulty_2"; hintKey: "difficulty_2_hint" }
    Choice { objectName: ".2"; picture: "difficulty/adaptive"; key: "difficulty_3"; hintKey: "difficulty_3_hint" }
    Choice { objectName: ".3"; picture: "difficulty/hard"; key: "difficulty_4"; hintKey: "difficulty_4_hint" }
}
