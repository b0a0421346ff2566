/*
 * Plays the daily challenge in a simulated game and checks the goal shown, the stored progress and
 * the step from one day to the next. A test may seed the key-value store, starts a Game on it,
 * then acts by taps, calls on the manager or its test flags, and reads back stored strings or the
 * description. Restarting keeps the store, and a callback given to restart moves the calendar
 * between the runs. Seeds go in with the Game, because the day's challenge is settled at start-up.
 */
#include "foundation/LocalizationManager.h"
#include "platform/local/Accounts.h"
#include "progression/ChallengeManager.h"
#include "shell/GPGSIds.h"
#include "shell/PlayServiceManager.h"
#include "tests/support/Game.h"
#include "tests/support/ScopedVariable.h"

#include <set>
#include <span>

namespace {

using Stored = std::map<std::string, KeyValueStore::Value>;

/// The store of a player whose next start, on the 26th of December, creates challenge `index`.
Stored dueFor(int index) {
    // Both indices lie one below the wanted one and the date is the day before, so the start steps
    // on by one: dueFor(5) stores 4 and 4 and brings up challenge 5.
    return {
        {"CHALLENGE_CURRENT_ID", index - 1}, {"CHALLANGE_ACHIEVED", index - 1}, {"CHALLENGE_LAST_DATE", "2026-12-25"}};
}

ChallengeManager& challenge() {
    return *ChallengeManager::Instance;
}

std::string description(const Game& game) {
    return game.text("challenge.description");
}

// Cuts off the last eight characters, the countdown's HH:MM:SS. Call it only once the challenge is
// completed, since an open one shows its goal instead; substr throws on a text shorter than eight
// characters.
std::string timeLeft(const Game& game) {
    const std::string text = description(game);
    return text.substr(text.size() - 8);
}

void complete(Game& game) {
    challenge().completeCurrentChallenge = true;
    game.frame();
}

TEST(Challenge, ThreeCorrectAnswersCompleteTheFirstOne) {
    Game game;
    EXPECT_EQ(description(game), "In one game, reach 2.000");
    EXPECT_TRUE(game.isShown("challenge.icon"));

    game.startClassic().answerCorrectly(2);
    // CHALLENGE_COMPLETED is the flag of the current challenge, while CHALLANGE_COMPLETED, spelt
    // differently and read below, counts completions over time.
    EXPECT_EQ(game.stored("CHALLENGE_COMPLETED"), "0");
    game.tap(game.correctAnswer()).tap("after_answer.continue");
    game.waitUntil([&] { return game.isShown("challenge_done.title"); });
    game.waitForQuestion().answerCorrectly();
    EXPECT_FALSE(game.isShown("challenge_done.title"));
    EXPECT_EQ(game.stored("CHALLANGE_COMPLETED"), "1") << "a later answer does not complete it again";
    EXPECT_EQ(game.stored("CHALLENGE_REWARD_CLAIMED"), "1");
    EXPECT_EQ(game.analytics.named("daily_challenge_complete").size(), 1u);

    // Two hours before midnight, less the seconds spent on the start and the wait, reads 01:59:5x,
    // so the last digit is left open.
    game.restart([&] { game.calendar().set({2026, 12, 26, 22, 0, 0}); }).wait(2.5);
    EXPECT_TRUE(game.isShown("challenge.seal"));
    EXPECT_FALSE(game.isShown("challenge.icon"));
    EXPECT_TRUE(description(game).starts_with("Done! Next challenge in"));
    EXPECT_TRUE(timeLeft(game).starts_with("01:59:5")) << timeLeft(game);
}

TEST(Challenge, ALifelineSpoilsOnlyItsOwnGame) {
    Game game({.stored = dueFor(2)});
    EXPECT_EQ(description(game), "Without lifelines, reach 5.000");

    game.startClassic().tap("game.lifeline.fifty_fifty").wait(2).answerCorrectly(5);
    EXPECT_EQ(game.stored("CHALLANGE_MONEY_TO_REACH"), "5000");

    game.walkAway().tap("end.skip_bonus").tap("end.exit").startClassic().answerCorrectly(5);
    EXPECT_EQ(game.stored("CHALLENGE_COMPLETED"), "1");
}

TEST(Challenge, WinningAGameMeetsTheTopGoal) {
    Game game({.stored = dueFor(12)});
    game.startClassic().answerCorrectly(14);
    EXPECT_EQ(game.stored("CHALLENGE_COMPLETED"), "0");
    EXPECT_EQ(game.answerCorrectly().stored("CHALLENGE_COMPLETED"), "1");
}

TEST(Challenge, BothGoalsMustBeMetAndProgressSurvivesARestart) {
    Game game({.stored = dueFor(5)});
    EXPECT_EQ(description(game), "In one game, reach 5.000\nDuels left to win: 3");
    challenge().duelWon();
    challenge().singleCorrect(4999, true);
    EXPECT_EQ(description(game.restart()), "In one game, reach 5.000\nDuels left to win: 2");

    challenge().singleCorrect(5000, false);
    challenge().duelWon();
    // A goal that has been met drops out of the text, while the challenge stays open until the
    // other one is met too.
    EXPECT_EQ(description(game.restart()), "Duels left to win: 1");
    EXPECT_EQ(game.stored("CHALLENGE_COMPLETED"), "0");
    challenge().duelWon();
    EXPECT_EQ(game.stored("CHALLENGE_COMPLETED"), "1");
    EXPECT_EQ(game.stored("CHALLANGE_ACHIEVED"), "6");
}

TEST(Challenge, MidnightBringsTheNextOneWhetherOrNotThisOneWasCompleted) {
    Game game({.stored = dueFor(2), .now = "2026-12-26T23:59:50"});
    complete(game);
    EXPECT_EQ(timeLeft(game.wait(7.5)), "00:00:00");
    EXPECT_EQ(description(game.wait(3.5)), "In one game, reach 5.000");
    EXPECT_TRUE(game.isShown("challenge.icon"));
    EXPECT_EQ(game.wait(61).stored("CHALLENGE_CURRENT_ID"), "3") << "the minute check finds the day dealt with";

    // Challenge 3 was left open, yet the new day still brings 4. The calendar jumps under a
    // running game, so the wait must exceed a minute for the periodic check to notice.
    game.calendar().set({2026, 12, 28, 0, 0, 1});
    EXPECT_EQ(description(game.wait(61)), "In one game, reach 12.500");
    EXPECT_EQ(game.stored("CHALLENGE_CURRENT_ID"), "4");
}

TEST(Challenge, SkippedDaysCountOnceAndAClockSetBackNotAtAll) {
    Game game({.stored = dueFor(3)});
    const auto idOn = [&](DateTime day) {
        return game.restart([&] { game.calendar().set(day); }).stored("CHALLENGE_CURRENT_ID");
    };
    complete(game);
    // Fifteen days have passed, yet the index rises by one. Going back to the 2nd and returning to
    // the 10th keeps it at 4, as the 10th is already dealt with; the 11th is the first later day
    // and brings 5.
    EXPECT_EQ(idOn({2027, 1, 10, 9}), "4");
    EXPECT_EQ(idOn({2027, 1, 2, 9}), "4");
    EXPECT_EQ(idOn({2027, 1, 10, 23}), "4");
    EXPECT_EQ(idOn({2027, 1, 11, 0}), "5");
}

TEST(Challenge, TheCountdownCountsRealHoursWhenTheClocksChange) {
    // By these rules 28 March 2027 lasts 23 hours and 31 October 25. From 00:29:30, midnight is
    // therefore 22:30:30 or 24:30:30 away, and the odd half minute keeps start-up time from
    // changing the five characters compared.
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    for (const auto& [now, left] : {std::pair{"2027-03-28T00:29:30", "22:30"}, {"2027-10-31T00:29:30", "24:30"}}) {
        Game game({.now = now});
        complete(game);
        EXPECT_EQ(timeLeft(game).substr(0, 5), left);

        game.calendar().advance(TimeSpan::fromHours(4));
        EXPECT_EQ(game.wait(1.5).stored("CHALLENGE_CURRENT_ID"), "0");
    }
}

TEST(Challenge, PastTheTableEachDayDrawsFromItsHarderRows) {
    using Goal = std::tuple<int, int, bool>;
    Game game({.stored = dueFor(15)});
    // The stored lifeline value is the reverse of the row's flag, 0 matching a true usingLifeline,
    // so it is turned round here to compare with the table.
    const auto goal = [] {
        const KeyValueStore& store = KeyValueStore::get();
        return Goal(store.getInt("CHALLANGE_MONEY_TO_REACH"), store.getInt("CHALLANGE_MULTIPLAYER_WINS"),
                    store.getInt("CHALLANGE_USING_LIFELINE") == 0);
    };
    const Goal first = goal();
    game.restart();
    EXPECT_EQ(goal(), first);
    EXPECT_EQ(game.stored("CHALLENGE_CURRENT_ID"), "15");

    std::set<Goal> drawn, harder;
    // The sets match only if every goal from row 4 on turns up and no other does, so there must be
    // far more draws than rows.
    for (int draw = 0; draw < 150; ++draw) {
        challenge().createNewChallengeTest = true;
        game.frame();
        drawn.insert(goal());
    }
    for (const auto& row : std::span(ChallengeManager::DailyChallengePresets).subspan(4))
        harder.emplace(row.moneyToReach, row.multiplayerWins, row.usingLifeline);
    EXPECT_EQ(drawn, harder);
}

TEST(Challenge, TheEleventhCompletionEarnsTheAchievement) {
    Game game({.stored = {{"CHALLANGE_COMPLETED", 9}}});
    const auto earned = [&] {
        game.wait(0.1);
        return local::Accounts::get()
            .value(PlayServiceManager::Instance->GetUserId(), GPGSIds::achievement_complete_10_challenges)
            .has_value();
    };
    // Starting from 9, this is the 10th completion and earns nothing yet. A challenge completes
    // only once, so the 11th needs a new day.
    complete(game);
    EXPECT_FALSE(earned());
    complete(game.restart([&] { game.calendar().advance(TimeSpan::fromDays(1)); }));
    EXPECT_TRUE(earned());
}

TEST(Challenge, OldAndDamagedStoresStillGiveAChallenge) {
    // The old timestamp below, in seconds, is midnight UTC on 26 December 2026. In a zone west of
    // UTC it would fall on the 25th and no longer mean today.
    const ScopedVariable zone("TZ", "UTC0");
    // Where a new challenge is due, the expected index is one above the smaller stored one: 3 and
    // 12 give 4, 3 and -9 give -8. Where the stored day is already today, index 7 stays.
    const struct {
        const char* what;
        Stored stored;
        const char *id, *text;
    } cases[] = {
        {"today in the old form",
         {{"CHALLENGE_TIMESTAMP", "1798243200"},
          {"CHALLENGE_CURRENT_ID", 7},
          {"CHALLANGE_ACHIEVED", 7},
          {"CHALLANGE_MULTIPLAYER_WINS", 4}},
         "7",
         "Duels left to win: 4"},
        {"no readable date",
         {{"CHALLENGE_LAST_DATE", "soon"}, {"CHALLENGE_TIMESTAMP", "9223372036854775807"}, {"CHALLENGE_CURRENT_ID", 0}},
         "1",
         "Duels left to win: 1"},
        {"an index that ran ahead",
         {{"CHALLENGE_CURRENT_ID", 3}, {"CHALLANGE_ACHIEVED", 12}},
         "4",
         "In one game, reach 12.500"},
        {"an index below zero",
         {{"CHALLENGE_CURRENT_ID", 3}, {"CHALLANGE_ACHIEVED", -9}},
         "-8",
         "Without lifelines, reach 5.000"},
        {"too many duels",
         {{"CHALLENGE_LAST_DATE", "2026-12-26"},
          {"CHALLENGE_CURRENT_ID", 7},
          {"CHALLANGE_ACHIEVED", 7},
          {"CHALLANGE_MULTIPLAYER_WINS", 11}},
         "7",
         "Duels left to win: 1"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Game game({.stored = each.stored});
        EXPECT_EQ(game.stored("CHALLENGE_CURRENT_ID"), each.id);
        EXPECT_EQ(game.stored("CHALLENGE_LAST_DATE"), "2026-12-26");
        EXPECT_EQ(description(game), each.text);
    }
}

TEST(Challenge, ALanguageChangeRewritesTheGoal) {
    Game game({.stored = dueFor(10)});
    const LanguageManager& languages = *LanguageManager::Instance;
    LocalizationManager::Instance->ChangeLocalization(languages.FindLanguageByPrefsName("Arabic"));
    EXPECT_TRUE(description(game).starts_with(languages.GetTranslationText("challange_description_no_life_line")));
    EXPECT_EQ(game.wait(1).dump().clipped, std::vector<std::string>());
}

} // namespace
