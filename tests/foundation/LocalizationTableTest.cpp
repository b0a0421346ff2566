/*
 * Checks the text tables against fake resource files: how English fills in for missing texts and
 * tables, and which tokens are replaced.
 */
#include "foundation/LocalizationTable.h"

#include "tests/support/FakeFiles.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class TextTables : public testing::Test {
protected:
    // German lacks the name, French is not valid JSON and Klingon has no file at all.
    TextTables() {
        files.setResource("lang/English", R"({"play": "Play", "name": "Nora", "greet": "{name}: {0} {unknown}"})");
        files.setResource("lang/German", R"({"play": "Spielen"})");
        files.setResource("lang/French", "{broken");
    }

    FakeFiles files;
    LogCapture log;
};

TEST_F(TextTables, EnglishFillsAGapWithOneLogLine) {
    LocalizationTable table;
    table.setLanguage("German");
    EXPECT_EQ(table.text("play"), "Spielen");
    EXPECT_EQ(table.text("name"), "Nora");
    // The repeated lookup must not log the gap again.
    EXPECT_EQ(table.text("name"), "Nora");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(table.text("absent", "fallback"), "fallback");
}

TEST_F(TextTables, EnglishStandsInForATableThatCannotBeRead) {
    for (const char* language : {"French", "Klingon"}) {
        LocalizationTable table;
        // Starts from a table that loads, so a failed switch that kept the German texts would
        // show.
        table.setLanguage("German");
        log.lines.clear();
        table.setLanguage(language);
        EXPECT_EQ(table.text("play"), "Play");
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST_F(TextTables, OnlyTokensThatNameAKeyAreReplaced) {
    // {0} must survive for an argument filled in later.
    EXPECT_EQ(LocalizationTable().text("greet"), "Nora: {0} {unknown}");
}

} // namespace
