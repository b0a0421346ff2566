/*
 * Plays quiz games through the Game test driver and checks what the lifelines cost, show and leave
 * behind. The tests tap controls by node name, let game time pass with wait, and then read gems,
 * sprites, texts and analytics. The helpers in the anonymous namespace turn the current scene into
 * plain values. They go through global instances, so a Game has to be running before they are
 * called. A gem balance is taken before the taps, because the tests compare differences rather
 * than fixed amounts.
 */
#include "foundation/PrefsOptions.h"
#include "platform/engine/Bus.h"
#include "progression/CurrencyManager.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "quiz/GameVariables.h"
#include "quiz/LifelineButtonsAnimations.h"
#include "quiz/QuestionsManager.h"
#include "tests/support/Game.h"

#include <set>

namespace {

const std::string audience = "game.lifeline.audience";
const std::string fiftyFifty = "game.lifeline.fifty_fifty";
const std::string expert = "game.lifeline.friend";
const std::string change = "game.lifeline.change";
const std::vector<std::string> lifelines{audience, fiftyFifty, expert, change};

int gems() {
    return CurrencyManager::Instance->gemsCount;
}

/// A grey copy is made in memory, and so has no path.
bool looksUsed(const std::string& lifeline) {
    return Scene::get().image(lifeline + ".icon").sprite().path().empty();
}

// True for any sprite other than the coloured gem, so it doesn't check which grey picture is
// shown.
bool hasGrayPrice(const std::string& lifeline) {
    return Scene::get().image(lifeline + ".price.gem").sprite() != Sprite::named("items/gem");
}

bool isMoving(const std::string& lifeline) {
    return Scene::get().component<LifelineButtonsAnimations>(lifeline).isAnimating;
}

/// The percentage on each answer that shows one.
std::map<std::string, int> poll(Game& game) {
    std::map<std::string, int> shares;
    // Hidden percentages leave no entry, so the size of the map is the number of bars on screen: 4
    // normally, 2 after fifty-fifty, 0 once cleared.
    for (const char position : {'0', '1', '2', '3'})
        if (const std::string answer = std::string("game.answer.") + position; game.isShown(answer + ".poll_percent"))
            shares[answer] = std::stoi(game.text(answer + ".poll_percent"));
    return shares;
}

int total(const std::map<std::string, int>& shares) {
    int sum = 0;
    for (const auto& [answer, share] : shares)
        sum += share;
    return sum;
}

// Collects the character right before each closing colour tag, so "<color=red>B</color> or
// <color=red>D</color>" gives "BD". A sentence without tags gives an empty string.
std::string lettersIn(const std::string& sentence) {
    std::string letters;
    // The search starts at end + 1, which steps past the last match and also means end is at least
    // 1 here, so end - 1 stays inside the string.
    for (std::size_t end = 0; (end = sentence.find("</color>", end + 1)) != std::string::npos;)
        letters += sentence[end - 1];
    return letters;
}

} // namespace

TEST(Lifelines, EachCostsAGemAndHelpsOnceAGame) {
    Game game;
    game.startClassic();
    const int before = gems();
    // The friend's panel has to be finished with a pick and "done" before the next lifeline can be
    // tapped. Changing the question comes last, so the other three are spent on one question.
    game.tap(audience).tap(fiftyFifty).tap(expert).tap("friend.pick.0").tap("friend.done").tap(change).wait(3);

    EXPECT_EQ(gems(), before - 4);
    for (const std::string& lifeline : lifelines)
        EXPECT_TRUE(!game.canTap(lifeline) && looksUsed(lifeline) && hasGrayPrice(lifeline)) << lifeline;
    for (const char* counter :
         {"STATISTIC_USED_HINT", "FLASH_USED_HINT", "SCIENTIST_USED_HINT", "CHANGEQUESTION_USED_HINT"})
        EXPECT_EQ(game.stored(counter), "1") << counter;
    // Joining the names checks their order and number together: a second event for one tap would
    // lengthen the string.
    std::string reported;
    for (auto& event : game.analytics.named("single_player_lifeline_icon_click"))
        reported += std::get<std::string>(event["lifeline"]) + " ";
    EXPECT_EQ(reported, "audience 50_50 expert replace ");

    game.walkAway();
    EXPECT_EQ(std::get<std::int64_t>(game.analytics.named("game_end").at(0)["lifelines_used"]), 4);
    // A new game must give back the tap, the coloured icon and the coloured price, which the first
    // game took away.
    game.tap("end.play_again").waitForQuestion().waitFor(audience);
    for (const std::string& lifeline : lifelines)
        EXPECT_TRUE(game.canTap(lifeline) && !looksUsed(lifeline) && !hasGrayPrice(lifeline)) << lifeline;
}

TEST(Lifelines, WithoutGemsTheShopOpensAndTheLifelineIsKept) {
    Game game;
    game.startClassic();
    // Spends the whole balance, so that the next tap on a lifeline can't be paid.
    CurrencyManager::Instance->UseGems(gems());
    for (const std::string& lifeline : lifelines) {
        game.tap(lifeline).tap("gems_shop.close").waitFor(lifeline);
        EXPECT_FALSE(looksUsed(lifeline)) << lifeline;
    }
    // A tap that only leads to the shop must not be reported as a used lifeline.
    EXPECT_TRUE(game.analytics.named("single_player_lifeline_icon_click").empty());
}

TEST(Lifelines, AreFreeAndUnpricedWhileGemsAreOff) {
    Game game({.remote = {{"enable_gems_inapp_update", false}}});
    game.startClassic();
    const int before = gems();
    EXPECT_FALSE(game.isShown(audience + ".price"));
    game.tap(audience).wait(1);
    EXPECT_EQ(poll(game).size(), 4u);
    EXPECT_EQ(gems(), before);
}

TEST(Lifelines, TakeNoTapOnceAnAnswerIsChosen) {
    Game game;
    game.startClassic();
    const int before = gems();
    // No wait follows the answer, so the lifelines are tapped while it is still being handled. An
    // accepted tap would show up as a spent gem or as the friend's panel.
    game.tap(game.correctAnswer());
    for (const std::string& lifeline : lifelines)
        game.tap(lifeline);
    EXPECT_EQ(gems(), before);
    EXPECT_FALSE(game.isShown("friend"));
}

TEST(Lifelines, ARemoteSwitchPutsThemAboveTheQuestion) {
    for (const bool onTop : {false, true}) {
        Game game({.remote = {{"lifeline_panel_top_view", onTop}}});
        game.startClassic().waitFor(audience).waitFor("game.answer.3");
        const auto height = [](const std::string& name) { return Scene::get().node(name).worldPosition().y; };
        // Comparing with onTop checks both layouts in one line: above the question when the switch
        // is on, not above it when off.
        EXPECT_EQ(height(audience) > height("game.question"), onTop);
    }
}

TEST(AudiencePoll, AfterFiftyFiftyOnlyTheTwoAnswersLeftShareTheVotes) {
    Game game;
    game.startClassic().tap(fiftyFifty).tap(audience).wait(1);

    const auto shares = poll(game);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(total(shares), 100);
    // at() throws when the correct answer has no bar, so this also fails if fifty-fifty took the
    // correct answer away.
    EXPECT_GE(shares.at(game.correctAnswer()), 80);

    game.answerCorrectly().wait(0.5);
    EXPECT_TRUE(poll(game).empty());
    // The two answers removed by fifty-fifty must be back for the next question, along with the
    // two that stayed.
    for (const char* answer : {"game.answer.0", "game.answer.1", "game.answer.2", "game.answer.3"})
        EXPECT_TRUE(game.canTap(answer)) << answer;
}

TEST(AudiencePoll, AnAnswerWhileTheBarsFillClearsThemForGood) {
    Game game;
    // Only 0.1 seconds pass, so the answer comes during the filling. The later 0.6 seconds give a
    // leftover animation time to bring the bars back.
    game.startClassic().tap(audience).wait(0.1);
    game.tap(game.correctAnswer()).wait(0.6);
    EXPECT_TRUE(poll(game).empty());
}

TEST(ChangeQuestion, BringsAnotherOfTheSameLevelThatIsNotCounted) {
    Game game;
    // One correct answer leads to level 2 and the second question. The exchange must leave both
    // numbers at 2.
    game.startNoLosing().answerCorrectly();
    const std::string first = game.text("game.question");
    game.tap(change).wait(0.2).waitForQuestion();

    EXPECT_NE(game.text("game.question"), first);
    EXPECT_EQ(GameManager::Instance->current_lvl, 2);
    EXPECT_EQ(QuestionsManager::Instance->all_answered_questions_in_game, 2);
}

TEST(PhoneAFriend, TheCallEndsOnTheAnswerWhichCanBeReadAgainForFree) {
    Game game({.stored = {{PrefsOptions::SETTINGS_TIMER, 1}}});
    game.startClassic();
    const int before = gems();
    // Closing the panel before a friend is picked costs nothing and keeps the lifeline; the gem
    // goes only with the call itself.
    game.tap(expert).tap("friend.close").waitFor(expert);
    EXPECT_EQ(gems(), before);

    game.tap(expert).tap("friend.pick.2").wait(1);
    EXPECT_TRUE(game.isShown("friend.typing") && !game.isShown("friend.answer"));
    game.wait(2);
    EXPECT_TRUE(game.isShown("friend.greeting") && !game.isShown("friend.typing"));
    game.wait(40);
    EXPECT_TRUE(game.isShown("friend.answer") && !game.isShown("friend.greeting"));
    const std::string sentence = Scene::get().text("friend.answer").text();
    // Turns the position at the end of the node name into a letter: "game.answer.2" ends in '2',
    // and 'A' + 2 is 'C'. Exactly one coloured letter is expected.
    EXPECT_EQ(lettersIn(sentence), std::string(1, static_cast<char>('A' + game.correctAnswer().back() - '0')));

    const std::string secondsLeft = game.text("game.timer.seconds");
    // By now the call has taken 43 seconds (1 + 2 + 40), and the timer must still have at least 28
    // left.
    EXPECT_GE(std::stoi(secondsLeft), 28);
    game.back();
    // Two seconds outside the panel must change the timer, which shows that it runs again after
    // the call.
    game.wait(2).tap(expert).wait(0.6);
    EXPECT_NE(game.text("game.timer.seconds"), secondsLeft);
    EXPECT_TRUE(game.isShown("friend.answer"));
    EXPECT_EQ(Scene::get().text("friend.answer").text(), sentence);
    // Two openings after the pick cost one gem in total, because the second only shows the old
    // sentence again.
    EXPECT_EQ(gems(), before - 1);
}

TEST(PhoneAFriend, ACallCutShortAtAnyMomentLeavesTheAnswerStanding) {
    // 0.0 closes the panel right after the pick, and 1.0 while the friend is still typing, as the
    // test above shows.
    for (const double seconds : {0.0, 1.0}) {
        Game game;
        game.startClassic().tap(expert).tap("friend.pick.0").wait(seconds).tap("friend.close").tap(expert).wait(1);
        EXPECT_TRUE(game.isShown("friend.answer"));
        EXPECT_FALSE(game.isShown("friend.typing") || game.isShown("friend.greeting"));
    }
}

TEST(PhoneAFriend, TheFriendsComeFromTheDevicesRegion) {
    Game game({.adjust = [](Options&, Surroundings& around) { around.device.known.locale = "uk_UA"; }});
    game.startClassic().tap(expert).waitFor("friend.pick.5").tap("friend.pick.0");
    EXPECT_TRUE(game.log.contains("Using Slavic friends set (ID: uk_UA)"));
    EXPECT_TRUE(game.log.contains("Friend selected: Olena"));
    EXPECT_EQ(Scene::get().image("friend.portrait").sprite().path(), "images/friends/olena.svg");
}

TEST(Expert, NamesAWrongLetterOnlyBesideTheCorrectOne) {
    Game game;
    // The correct letter is B and the wrong one D. "wrong" may name nobody's letter or B, but
    // never D alone; "notsure" names both in either order.
    const std::map<std::string, std::set<std::string>> expected{
        {"right", {"B"}}, {"wrong", {"", "B"}}, {"notsure", {"BD", "DB"}}};
    for (const auto& [mode, letters] : expected) {
        std::set<std::string> named;
        // The sentence is drawn at random, so many draws are collected. Comparing whole sets then
        // fails on an unexpected variant as well as on one that never turns up.
        for (int draw = 0; draw < 100; ++draw)
            named.insert(lettersIn(GameVariables::getAnswer(mode, "B", "D")));
        EXPECT_EQ(named, letters) << mode;
    }
}

TEST(LifelineReminder, WigglesAnUnusedOneWhichATapStillUsesUp) {
    Game game;
    // Uses up the other three lifelines, which leaves the audience as the only one to be reminded
    // of.
    game.startClassic().tap(fiftyFifty).tap(expert).tap("friend.pick.0").tap("friend.done").tap(change).wait(0.2);
    game.waitForQuestion().wait(4.9);
    EXPECT_FALSE(isMoving(audience));
    // With the 4.9 seconds already waited, the reminder has to start between about 4.9 and 8.1
    // seconds into the question.
    game.waitUntil([] { return isMoving(audience); }, 3.2);

    // The reminder lasts 0.8 seconds, so a tap after 0.2 lands in the middle of it. The plate must
    // still end upright.
    game.wait(0.2).tap(audience).wait(1.5);
    EXPECT_TRUE(looksUsed(audience));
    EXPECT_EQ(Scene::get().node(audience + ".plate").rotation(), 0);
}

TEST(LifelineButton, EachAnimationTakesItsTimeAndEndsAtRest) {
    Game game;
    game.startClassic();
    auto& button = Scene::get().component<LifelineButtonsAnimations>(audience);
    const Node icon = Scene::get().node(audience + ".icon");
    // A row holds the animation, its length in seconds, and whether the icon is grey afterwards.
    const struct {
        void (LifelineButtonsAnimations::*play)();
        double seconds;
        bool endsUsed;
    } rows[] = {{&LifelineButtonsAnimations::PlayJumpSquashAnimation, 1.2, true},
                {&LifelineButtonsAnimations::PlayRotationAnimation, 0.7, true},
                {&LifelineButtonsAnimations::PlaySwayAnimation, 0.8, true},
                {&LifelineButtonsAnimations::PlayBounceOnlyAnimationWithAlpha, 0.2, true},
                {&LifelineButtonsAnimations::PlayBounceOnlyAnimationWithoutAlpha, 0.2, false},
                {&LifelineButtonsAnimations::PlayReminderAnimation, 0.8, false}};
    for (const auto& row : rows) {
        // The index comes from the distance between addresses, which works only while row is a
        // reference into the array and not a copy.
        SCOPED_TRACE(&row - rows);
        // Earlier rows leave the icon grey, so without this reset the looksUsed check below would
        // fail on the next row.
        button.ResetAnimation();
        (button.*row.play)();
        game.wait(row.seconds - 0.05);
        EXPECT_TRUE(button.isAnimating && !looksUsed(audience));
        // Refused, because the button is moving.
        button.PlayJumpSquashAnimation();
        // This crosses the end: a 0.2 second animation is checked at 0.15 and at 0.25. Had the
        // second call been accepted, the button would still be moving.
        game.wait(0.1);
        EXPECT_FALSE(button.isAnimating);
        EXPECT_EQ(looksUsed(audience), row.endsUsed);
        EXPECT_EQ(icon.position(), Vec2());
        EXPECT_EQ(icon.scale(), Vec2({1, 1}));
    }
}

TEST(Lifelines, NothingOfAnAbandonedGameReachesTheNextOne) {
    Game game({.remote = {{"enable_gems_inapp_update", false}}});
    game.startClassic().tap(audience).tap(expert).tap("friend.pick.0");
    // Starts the next game while the poll is filling and the friend's call is running, without
    // closing either.
    Bus::broadcast(GameEvent::NEW_GAME);
    game.waitForQuestion().wait(2);

    EXPECT_TRUE(poll(game).empty());
    EXPECT_FALSE(looksUsed(audience));
    // The list of friends must open again; a call kept from the old game would show its answer
    // instead.
    game.tap(expert).waitFor("friend.pick.0");
}
