// A player who uses the keyboard alone.

#include "platform/desktop/ui/SceneObject.h"
#include "tests/support/Game.h"

#include <functional>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Presses nothing if the control has the focus already. After 40 presses without success it
// throws, which fails the test with the control's name instead of looping on. Returns the game so
// that the key to press can follow in the same expression.
Game& pressUntilFocused(Game& game, const std::string& control) {
    for (int presses = 0; game.focused() != control; ++presses) {
        if (presses == 40)
            throw std::runtime_error("Tab does not reach " + control);
        game.press(Driver::Key::Tab);
    }
    return game;
}

// Tab comes before the look at the focus, so the control that has the focus at the start is not in
// the list unless the round comes back to it.
std::vector<std::string> tabOrder(Game& game, std::size_t stops) {
    std::vector<std::string> order;
    while (order.size() < stops) {
        game.press(Driver::Key::Tab);
        order.push_back(game.focused());
    }
    return order;
}

/// Whether the focus ring around the control is drawn.
bool ringShown(const std::string& control) {
    // The ring is known by its `hollow` property; children without such a property read as false
    // and are passed over.
    for (const QQuickItem* child : Scene::get().node(control).object().item->childItems())
        if (child->property("hollow").toBool())
            return child->isVisible();
    // Throws instead of returning false, or a control without a ring would satisfy each test that
    // expects the ring to be hidden.
    throw std::runtime_error(control + " has no focus ring");
}

} // namespace

TEST(Keyboard, FocusFollowsTheAnswersThroughTheAfterAnswerDialog) {
    // The tests here that wait for the after_answer dialog turn this setting on, and the one that
    // waits for the money tree turns it off.
    Game game({.remote = {{"enable_gems_inapp_update", true}}});
    game.startClassic();
    EXPECT_EQ(game.focused(), "") << "a player who taps sees no focus ring";

    pressUntilFocused(game, game.correctAnswer()).press(Driver::Key::Enter);
    game.waitFor("after_answer.continue").wait(0.5);
    EXPECT_EQ(game.focused(), "after_answer.continue");

    // Left on the ladder, the focus does not stay there once the dialog has gone on by itself.
    pressUntilFocused(game, "game.ladder").wait(4).waitFor(game.correctAnswer()).wait(1);
    // The ladder held the focus when the dialog went away, so this shows that the next question
    // claimed it.
    EXPECT_EQ(game.focused(), "game.answer.0");
    const std::string question = game.text("game.question");
    game.press(Driver::Key::Enter);
    game.wait(0.5);
    // The ladder would have recorded this event if it had taken the key. Its absence, with the
    // answers closed to further taps, shows that the key went to the answer.
    EXPECT_TRUE(game.analytics.named("game_show_money_tree_click").empty());
    EXPECT_FALSE(game.canTap("game.answer.1")) << "the answer was chosen";

    game.waitFor("after_answer.continue").wait(0.5).press(Driver::Key::Enter);
    game.waitFor("game.answer.3").wait(1);
    EXPECT_EQ(game.focused(), "game.answer.0");
    // The focus has the same name as on the question before, so the text has to prove that the
    // question is a new one.
    EXPECT_NE(game.text("game.question"), question);
}

TEST(Keyboard, TheTopBarIsTabbedThroughInTheOrderItIsRead) {
    Game game({.remote = {{"enable_gems_inapp_update", true}}});
    game.press(Driver::Key::Tab);
    EXPECT_EQ(game.focused(), "menu.play") << "the first Tab goes to the main button";
    pressUntilFocused(game, "menu.account");
    // The sixth stop is the main button again: the order runs in a ring, from the end of the top
    // bar back to where the first Tab went.
    EXPECT_THAT(tabOrder(game, 6), ElementsAre("menu.add_question", "wallet.hearts", "wallet.gems", "menu.share",
                                               "menu.exit", "menu.play"));

    pressUntilFocused(game.startClassic(), "game.walk_away");
    // The same wallet control comes up inside a game, but the stops after it are those of the
    // game.
    EXPECT_THAT(tabOrder(game, 3), ElementsAre("wallet.hearts", "game.ladder", "game.help"));
}

TEST(Keyboard, ADialogOffersItsMainButtonAndTheScreenBehindGetsItBack) {
    Game game;
    pressUntilFocused(game, "menu.settings").press(Driver::Key::Enter);
    game.waitFor("settings.done").wait(0.5);
    EXPECT_EQ(game.focused(), "settings.done");
    // A choice from the difficulty list hands the keyboard back to what opened it.
    pressUntilFocused(game, "settings.difficulty").press(Driver::Key::Enter);
    game.wait(0.5);
    pressUntilFocused(game, "settings.difficulty.3").press(Driver::Key::Enter);
    game.wait(0.5);
    EXPECT_EQ(game.focused(), "settings.difficulty");
    pressUntilFocused(game, "settings.done").press(Driver::Key::Enter);
    game.wait(1);
    // The focus goes to the main button of the menu and not to menu.settings, which opened the
    // dialog.
    EXPECT_EQ(game.focused(), "menu.play");
    EXPECT_THAT(game.controls(), IsSupersetOf({"menu.play", "menu.settings"}));

    // Where the main button would end the game, the keyboard goes to the way back into it.
    game.startClassic().press(Driver::Key::Back);
    game.waitFor("walk_away.cancel").wait(1);
    EXPECT_EQ(game.focused(), "walk_away.cancel");
    // Enter takes the way back, so the game goes on and its first answer has the focus.
    game.press(Driver::Key::Enter);
    game.wait(1);
    EXPECT_EQ(game.focused(), "game.answer.0");
}

TEST(Keyboard, TheGemShopAndTheDuelMenuOfferTheirMainWayOn) {
    Game game({.remote = {{"enable_gems_inapp_update", true}}});
    // Enter on the wallet opens the shop. The wallet is then off, so the focus has to move into
    // the shop.
    pressUntilFocused(game, "wallet.gems").press(Driver::Key::Enter);
    game.waitFor("gems_shop.daily.take").wait(1);
    EXPECT_EQ(game.focused(), "gems_shop.daily.take") << "not left on the wallet, which the shop has turned off";
    EXPECT_TRUE(ringShown("gems_shop.daily.take"));
    game.press(Driver::Key::Enter);
    game.wait(1);
    EXPECT_FALSE(game.canTap("gems_shop.daily.take")) << "the gift was taken";
    EXPECT_FALSE(ringShown("gems_shop.daily.take")) << "no ring where a key does nothing";
    game.press(Driver::Key::Back);
    game.wait(1);

    pressUntilFocused(game, "menu.duel").press(Driver::Key::Enter);
    game.waitFor("duel_menu.play").wait(0.5);
    EXPECT_EQ(game.focused(), "duel_menu.play");
    game.press(Driver::Key::Enter);
    game.wait(1);
    EXPECT_TRUE(game.canTap("duel.cancel")) << "the search for an opponent began";
}

TEST(Keyboard, TheArrowsGoThroughARowTheWayItIsDrawn) {
    for (const char* language : {"English", "Arabic"}) {
        SCOPED_TRACE(language);
        // Made a std::string so that the characters are compared and not two pointers.
        const bool arabic = language == std::string("Arabic");
        Game game({.stored = {{"language", language}}});
        // The Arabic menu is mirrored: menu.duel lies to the left of menu.play there and to the
        // right in English. The arrow follows what is drawn, not the order of the controls.
        pressUntilFocused(game, "menu.play").press(arabic ? Driver::Key::Left : Driver::Key::Right);
        EXPECT_EQ(game.focused(), "menu.duel") << "the Duel button lies on that side";
        game.press(arabic ? Driver::Key::Right : Driver::Key::Left);
        EXPECT_EQ(game.focused(), "menu.play");
    }
}

TEST(Keyboard, AReturnOnTheClosingMoneyTreeLeavesTheNextQuestionToBeSeenFromItsFirstAnswer) {
    // Both runs must end alike. The first shows where the focus goes undisturbed, the second that
    // hurried presses change nothing.
    for (const bool pressing : {false, true}) {
        SCOPED_TRACE(pressing ? "Return pressed as the tree closes" : "no key pressed as the tree closes");
        Game game({.remote = {{"enable_gems_inapp_update", false}}});
        game.startClassic();
        // If the first answer were the correct one, finding the focus on it later could mean that
        // it had simply stayed there.
        ASSERT_NE(game.correctAnswer(), "game.answer.0") << "the place chosen last must differ from the first";
        pressUntilFocused(game, game.correctAnswer()).press(Driver::Key::Enter);
        // Waits for the close button to appear and then to stop taking taps, which is when the
        // tree begins to close.
        game.waitFor("money_tree.close").waitUntil([&] { return !game.canTap("money_tree.close"); });

        // Steps through the closing in slices of 0.05 seconds, with an Enter in each when
        // `pressing`, until the answers can be tapped.
        while (!game.canTap("game.answer.0")) {
            if (pressing)
                game.press(Driver::Key::Enter);
            game.wait(0.05);
        }
        // An answer that had been chosen could no longer be tapped, so this would reveal an Enter
        // that got through early.
        EXPECT_TRUE(game.wait(0.2).canTap("game.answer.0")) << "no Return pressed before the answers were there chose";
        EXPECT_EQ(game.focused(), "game.answer.0");
        game.press(Driver::Key::Enter);
        EXPECT_TRUE(game.canTap("game.answer.0")) << "a Return pressed as the focus came, before it was taken in";

        // The Enter 0.2 seconds after the answers opened had no effect. With 0.3 more, half a
        // second in all, the same key must choose.
        game.wait(0.3).press(Driver::Key::Enter);
        EXPECT_FALSE(game.canTap("game.answer.1"));
        // That the answers are closed shows that one was chosen; the animator's state shows that
        // it was the first.
        EXPECT_EQ(Scene::get().animator("game.answer.0.animator").state(), "clicked");
    }
}

TEST(Keyboard, AReturnPressedWhileADialogOpensIsNotTakenByIt) {
    Game game({.remote = {{"enable_gems_inapp_update", true}}});
    game.startClassic();
    pressUntilFocused(game, game.correctAnswer()).press(Driver::Key::Enter);
    // Waits for the dialog to be shown and not for its button, so that the presses fall while it
    // is still opening.
    game.waitUntil([&] { return game.isShown("after_answer"); });
    // Returns pressed while it grows go nowhere, however hurried the player.
    for (int press = 0; press < 5; ++press) {
        game.press(Driver::Key::Enter);
        game.wait(0.05);
    }
    // The five presses cover about a quarter of a second. A press that had been taken would have
    // used up the button.
    EXPECT_TRUE(game.canTap("after_answer.continue")) << "the dialog waits to be seen";
    game.wait(0.5);
    EXPECT_EQ(game.focused(), "after_answer.continue") << "and offers Continue once it stands still";
}

TEST(Keyboard, ALifelineTakenByKeyboardHandsItBackToTheAnswers) {
    for (const char* lifeline : {"audience", "fifty_fifty"}) {
        SCOPED_TRACE(lifeline);
        Game game({.remote = {{"enable_gems_inapp_update", true}}});
        game.startClassic();
        pressUntilFocused(game, std::string("game.lifeline.") + lifeline).press(Driver::Key::Enter);
        game.wait(1.5);
        // A lifeline may remove answers, and then game.answer.0 need not be there. The first
        // answer still offered is looked up and expected to have the focus.
        const std::vector<std::string> answers = game.controls();
        const auto first =
            std::ranges::find_if(answers, [](const std::string& name) { return name.starts_with("game.answer."); });
        // Has to stop the test, as the next line reads through the iterator.
        ASSERT_NE(first, answers.end());
        EXPECT_EQ(game.focused(), *first);
    }
}

TEST(Keyboard, TheFirstTabOfAQuestionGoesToItsAnswers) {
    Game game({.newPlayer = true});
    // Everything up to the question is tapped, so no control has been given the focus when the
    // first Tab comes.
    game.tap("category.card.0").tap("onboarding.answers.ok").waitFor("game.answer.0");
    game.press(Driver::Key::Tab);
    EXPECT_EQ(game.focused(), "game.answer.0");
}

TEST(Keyboard, EachCoachMarkOffersGotItAndTheWindowAroundItIsNoStop) {
    // A stored step of 0 with one game played is the state in which the menu begins its coach
    // marks.
    Game game({.stored = {{"Onboarding_MainMenu_Step", 0}, {"GAMES_PLAYED", 1}}});
    game.waitFor("onboarding.mode.ok").press(Driver::Key::Tab);
    EXPECT_EQ(game.focused(), "onboarding.mode.ok");
    // Goes four stops further, which is room enough for the window around the mark to turn up if
    // Tab could land on it.
    const std::vector<std::string> stops = tabOrder(game, 4);
    EXPECT_THAT(stops, testing::Not(testing::Contains("onboarding.continue")));
    EXPECT_FALSE(ringShown("onboarding.continue"));

    // Enter on one mark brings the next, which takes the focus without a Tab.
    pressUntilFocused(game, "onboarding.mode.ok").press(Driver::Key::Enter);
    game.waitFor("onboarding.challenge.ok").wait(0.5);
    EXPECT_EQ(game.focused(), "onboarding.challenge.ok");
}

TEST(Keyboard, AChosenLanguageHandsTheKeyboardBackToItsButton) {
    Game game;
    pressUntilFocused(game, "menu.language").press(Driver::Key::Enter);
    game.wait(1);
    pressUntilFocused(game, "language.row.German").press(Driver::Key::Enter);
    game.wait(1);
    EXPECT_EQ(game.focused(), "language.current");
}

TEST(Keyboard, AfterTheFirstGameNotNowAndThenTheMenusCoachMarkTakeTheKeyboard) {
    Game game({.remote = {{"enable_gems_inapp_update", false}}, .newPlayer = true});
    // Gets through the first game by taps and leaves it at once, as the permission dialog comes
    // after a game.
    game.tap("onboarding.answers.ok").waitForQuestion().press(Driver::Key::Back);
    game.tap("walk_away.confirm").waitFor("end.exit");
    pressUntilFocused(game, "end.exit").press(Driver::Key::Enter);
    game.waitFor("permission.skip").wait(1);
    // The focus starts on the refusal, so a hasty Enter grants nothing.
    EXPECT_EQ(game.focused(), "permission.skip") << "never Allow";
    game.press(Driver::Key::Enter);
    game.waitFor("onboarding.mode.ok").wait(1);
    EXPECT_EQ(game.focused(), "onboarding.mode.ok");
}

TEST(Keyboard, ATabPressedWhileADialogOpensDoesNotStepIntoIt) {
    // A dialog, its first stop for Tab and the keys that open it. The stop is one where an
    // accidental Enter would choose something.
    struct Case {
        const char* dialog;
        const char* firstStop;
        std::function<void(Game&)> open;
    };
    const std::vector<Case> cases{
        {"end", "end.draw_bonus",
         [](Game& game) {
             pressUntilFocused(game, game.correctAnswer()).press(Driver::Key::Enter);
             game.waitFor("after_answer.continue").wait(0.5).press(Driver::Key::Enter);
             game.waitFor("game.answer.3").wait(1).press(Driver::Key::Back);
             game.waitFor("walk_away.confirm").wait(1);
             pressUntilFocused(game, "walk_away.confirm").press(Driver::Key::Enter);
         }},
        // Choosing a friend is what pays for the call.
        {"friend", "friend.pick.0",
         [](Game& game) { pressUntilFocused(game, "game.lifeline.friend").press(Driver::Key::Enter); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.dialog);
        Game game({.remote = {{"enable_gems_inapp_update", true}}});
        // One Tab before anything else, so that the keyboard is in use by the time the dialog
        // opens.
        game.startClassic().press(Driver::Key::Tab);
        test.open(game);
        // Returns as soon as the dialog is shown. Waiting for its button to settle would miss the
        // moment under test.
        game.waitUntil([&] { return game.isShown(test.dialog); });
        game.press(Driver::Key::Tab);
        // Enter follows Tab by 0.05 seconds. If Tab had stepped into the dialog, this Enter would
        // choose its first stop.
        game.wait(0.05).press(Driver::Key::Enter);
        game.wait(0.05);
        EXPECT_TRUE(game.canTap(test.firstStop)) << "a Tab and a Return pressed as it opened chose unseen";

        game.wait(1);
        // Once the dialog stands still Tab must get there, so the keys are held off only while it
        // opens.
        pressUntilFocused(game, test.firstStop);
        EXPECT_TRUE(game.canTap(test.firstStop));
    }
}

TEST(Keyboard, JoiningByCodeOpensOnTheCodeAndTakesWhatIsTypedAtOnce) {
    Game game;
    pressUntilFocused(game, "menu.duel").press(Driver::Key::Enter);
    game.waitFor("duel_menu.play").wait(0.5);
    pressUntilFocused(game, "duel_menu.friend").press(Driver::Key::Enter);
    game.waitFor("duel_menu.choose.join").wait(0.5);
    // After this the focus is polled frame by frame for up to 120 frames, or two seconds, so that
    // typing starts on the first frame in which the field has it.
    pressUntilFocused(game, "duel_menu.choose.join").press(Driver::Key::Enter);
    // Typed the moment the keyboard gets there.
    for (int frames = 0; frames < 120 && game.focused() != "duel_menu.join.code"; ++frames)
        game.wait(1.0 / 60);
    ASSERT_EQ(game.focused(), "duel_menu.join.code") << "not left on nothing";
    // Nothing waits between the focus and the letters, so a field that was slow to listen would
    // lose the first of them.
    game.type("ab12");
    EXPECT_EQ(Scene::get().node("duel_menu.join.code").object().item->property("text").toString(), "ab12")
        << "no letter lost as the keyboard came to the field";
}
