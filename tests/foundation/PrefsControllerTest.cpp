/*
 * Runs the static preference functions against an in-memory store and checks both what they return
 * and the text they leave under each key. A test seeds the store with raw text, through
 * StoredIntArray or through the Prefs setters, then reads back through the getters. Key names and
 * stored texts are written out literally, so renaming a key or changing the encoding makes these
 * tests fail.
 */
#include "foundation/PrefsController.h"

#include "foundation/StoredIntArray.h"
#include "platform/local/ManualCalendar.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MemoryStore.h"

#include <gtest/gtest.h>

namespace {

using Ints = std::vector<int>;
using Prefs = PrefsController;

// The functions under test are static and are never handed the store, so it has to exist before
// the first call. GoogleTest builds a new fixture for each test, so no stored value carries over.
class StoredValues : public testing::Test {
protected:
    MemoryStore store;
    LogCapture log;
};

TEST_F(StoredValues, ArraysKeepTheirStoredFormat) {
    const std::pair<Ints, const char*> cases[] = {{{}, "AQ=="}, {{7}, "AQcAAAA="}, {{3, -1}, "AQMAAAD/////"}};
    for (const auto& [values, text] : cases) {
        EXPECT_TRUE(StoredIntArray::SetIntArray("array", values));
        EXPECT_EQ(store.getString("array"), text);
        EXPECT_EQ(StoredIntArray::GetIntArray("array", 9, 3), values);
    }
    // The size and default given to the reader count only when the key is absent: 9 repeated 3
    // times. An array stored as empty came back empty above.
    EXPECT_EQ(StoredIntArray::GetIntArray("absent", 9, 3), (Ints{9, 9, 9}));
}

TEST_F(StoredValues, ADamagedArrayIsLogged) {
    // Damage has two outcomes: the first two texts give an empty array, while the one that is not
    // base64 gives the caller's default, here two nines.
    const std::tuple<const char*, Ints, const char*> cases[] = {
        {"AQcAAA==", {}, "Corrupt preference file for array"},
        {"AgcAAAA=", {}, "array is not a Int32 array"},
        {"not base64!", {9, 9}, "Corrupt preference file for array"},
    };
    for (const auto& [text, values, line] : cases) {
        log.lines.clear();
        store.setString("array", text);
        EXPECT_EQ(StoredIntArray::GetIntArray("array", 9, 2), values) << text;
        EXPECT_TRUE(log.contains(line)) << text;
    }
}

TEST_F(StoredValues, DamageReadsAsTheDefaultAndHealsOnTheNextWrite) {
    for (const char* damage : {"AQ==", "AQcAAAA", "?", ""}) {
        for (const char* key : {"GAMES_ARRAY", "TIMES_ARRAY", "ALL_QUESTIONS_ARRAY_INDICES", "TOTAL_MONEY_WIN_LONG"})
            store.setString(key, damage);
        EXPECT_EQ(Prefs::GetIqValue(), 100);
        EXPECT_EQ(Prefs::getAllQuestionsIndex(14), 0);
        EXPECT_EQ(Prefs::getTotalMoneyWin(), 0);

        Prefs::SaveToGamesArray(15);
        Prefs::SaveToTimeArray(8);
        Prefs::SaveToAllQuestionsArrayIndexes(14, 3);
        // A result is stored as one less than the number passed in, so 15 becomes 14, and
        // unreadable results count as five zeros. The list of hours has no such padding and starts
        // empty.
        EXPECT_EQ(StoredIntArray::GetIntArray("GAMES_ARRAY"), (Ints{0, 0, 0, 0, 14}));
        EXPECT_EQ(Prefs::GetTimeArrayList(), Ints{8});
        EXPECT_EQ(Prefs::getAllQuestionsIndex(14), 3);
    }
}

TEST_F(StoredValues, SettingsHaveTheirOwnReadingRules) {
    // With nothing stored, the same key reads as 1 through the number getter and as "0" through
    // the text getter.
    EXPECT_EQ(Prefs::getStastisticValue("CHALLANGE_USING_LIFELINE"), 1);
    EXPECT_EQ(Prefs::getStastisticString("CHALLANGE_USING_LIFELINE"), "0");

    Prefs::setNotifications(2);
    Prefs::setVibro(2);
    // The two switches judge a stored 2 differently: notifications read it as off, vibration as
    // on.
    EXPECT_FALSE(Prefs::getNotifications());
    EXPECT_TRUE(Prefs::getVibro());

    // Numbers outside the known difficulties, here 7 and -1, fall back to 2.
    for (const auto& [given, stored] : {std::pair{7, 2}, {4, 4}, {-1, 2}, {0, 0}}) {
        Prefs::setDifficulty(given);
        EXPECT_EQ(Prefs::getDifficulty(), stored);
    }
}

TEST_F(StoredValues, TheIqFollowsTheAverageResult) {
    // The expected value is 100 plus 100 times the average divided by 14, cut to a whole number
    // and kept within 100 to 200. For 5 to 9 the average is 7, which gives 150; an average of 0.2
    // gives 101.4, hence 101.
    const std::pair<Ints, int> cases[] = {
        {{14, 14, 14, 14, 14}, 200}, {{5, 6, 7, 8, 9}, 150}, {{0, 0, 0, 0, 1}, 101}, {{-9}, 100}, {{INT32_MAX}, 200}};
    for (const auto& [results, iq] : cases) {
        StoredIntArray::SetIntArray("GAMES_ARRAY", results);
        EXPECT_EQ(Prefs::GetIqValue(), iq);
    }
}

TEST_F(StoredValues, AGameReplacesTheWeakestResultEvenWhenItIsWeaker) {
    StoredIntArray::SetIntArray("GAMES_ARRAY", {3, 5, 6, 8, 9});
    Prefs::SaveToGamesArray(2);
    EXPECT_EQ(StoredIntArray::GetIntArray("GAMES_ARRAY"), (Ints{1, 5, 6, 8, 9}));
    // The last IQ comes from the results before the replacement: 31 / 5 = 6.2 gives 144, whereas
    // the new list, 29 / 5 = 5.8, would give 141.
    EXPECT_EQ(Prefs::getLastIq(), 144);
}

TEST_F(StoredValues, LaunchHoursFallIntoClusters) {
    // Larger clusters come first, and hours rise within a cluster. In the last case eleven hours
    // are saved and the first one, 1, is dropped, as the list keeps ten.
    const std::pair<Ints, std::vector<Ints>> cases[] = {
        {{}, {{}}},
        {{22, 23, 8}, {{22, 23}, {8}}},
        {{8, 20, 21}, {{8, 20, 21}}},
        {{9, 9, 20, 20, 20, 5, 5}, {{20, 20, 20}, {9, 9}, {5, 5}}},
        {{1, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, {Ints(10, 7)}},
    };
    for (const auto& [hours, clusters] : cases) {
        store.values.clear();
        for (const int hour : hours)
            Prefs::SaveToTimeArray(hour);
        EXPECT_EQ(Prefs::GetSortCluster(), clusters);
    }
}

TEST_F(StoredValues, TheDailyLaunchCountStartsAgainAtMidnight) {
    local::ManualCalendar calendar({2026, 3, 1, 23, 59});
    Prefs::increaseSessionsCount();
    Prefs::increaseSessionsCount();
    EXPECT_EQ(Prefs::getDailyLaunchCount(), 2);

    calendar.advance(60);
    Prefs::increaseSessionsCount();
    EXPECT_EQ(Prefs::getDailyLaunchCount(), 1);
    EXPECT_EQ(Prefs::getSessionsCount(), 3);
}

TEST_F(StoredValues, WinningsCarryOverFromTheOldKeyAndNeverWrap) {
    store.setInt("TOTAL_MONEY_WIN", 1000);
    Prefs::increaseTotalScoreSingle(500);
    EXPECT_EQ(store.getString("TOTAL_MONEY_WIN_LONG"), "1500");

    Prefs::increaseTotalScoreSingle(INT64_MAX);
    EXPECT_EQ(Prefs::getTotalMoneyWin(), INT64_MAX);
}

TEST_F(StoredValues, ACursorWrapsRoundItsOrder) {
    Prefs::SaveToAllQuestionsArrayIndexes(2, 20);
    // Without a stored order the cursor itself is returned. With the seven entries below, 20 wraps
    // to 20 % 7 = 6, the entry holding 3, while a negative cursor goes to entry 0, which holds 4.
    EXPECT_EQ(Prefs::getQuestionNextRandomIndex(2), 20);

    Prefs::SaveToQuestionsRandomArray(2, {4, 6, 0, 1, 5, 2, 3});
    EXPECT_EQ(Prefs::getQuestionNextRandomIndex(2), 3);
    Prefs::SaveToAllQuestionsArrayIndexes(2, -3);
    EXPECT_EQ(Prefs::getQuestionNextRandomIndex(2), 4);
}

} // namespace
