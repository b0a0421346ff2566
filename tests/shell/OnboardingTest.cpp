/*
 * Walks through the guided steps shown over a game, the main menu and the duel menu, and checks
 * which step appears, when it is held back and how its counter moves. Tests seed the stored
 * counters, complete steps through their ok controls and read the counters back. A restart shows
 * whether progress was kept.
 */
#include "foundation/SettingsManager.h"
#include "shell/OnboardingManager.h"
#include "tests/support/Game.h"

namespace {

TEST(Onboarding, GameStepsComeOneAQuestionAndAreRemembered) {
    // A negative counter must lead to the first step as well, and completing that step stores 1,
    // not -2.
    Game game({.stored = {{"Onboarding_Game_Step", -3}}});
    game.tap("menu.play").tap("category.card.0").waitFor("onboarding.answers.ok");
    EXPECT_FALSE(game.canTap("game.answer.0"));
    EXPECT_FALSE(game.isShown("onboarding.skip"));

    game.tap("onboarding.answers.ok").waitFor("game.answer.0");
    EXPECT_EQ(game.stored("Onboarding_Game_Step"), "1");

    game.restart().tap("menu.play").tap("category.card.0").tap("onboarding.lifelines.target").waitFor("game.answer.0");
    EXPECT_EQ(game.stored("Onboarding_Game_Step"), "2");
}

TEST(Onboarding, MenuStepsChainOnceAGameHasBeenPlayed) {
    Game game({.stored = {{"Onboarding_MainMenu_Step", 0}}});
    game.startClassic().walkAway().restart();
    // The back key completes the challenge step just as ok would: the shop step follows, the
    // counter reaches 3 and the game does not quit.
    game.tap("onboarding.mode.ok").waitFor("onboarding.challenge.ok").back();
    game.tap("onboarding.shop.ok").waitFor("menu.play");
    EXPECT_EQ(game.stored("Onboarding_MainMenu_Step"), "3");
    EXPECT_FALSE(game.hasQuit());
}

TEST(Onboarding, AfterTheFirstGameTheMenusTourWaitsForThePermissionPanel) {
    Game game({.remote = {{"enable_gems_inapp_update", false}}, .newPlayer = true});
    EXPECT_FALSE(OnboardingManager::Instance->IsAnyOnboardingActive());
    game.tap("onboarding.answers.ok").waitForQuestion().walkAway().tap("end.exit").wait(1);
    EXPECT_FALSE(game.isShown("onboarding.mode.hint"));

    game.tap("permission.skip").tap("onboarding.mode.ok").waitFor("onboarding.challenge.ok");
}

TEST(Onboarding, ARoomLinkTakesAStepAwayWithoutCountingIt) {
    Game game({.stored = {{"Onboarding_MainMenu_Step", 0}, {"GAMES_PLAYED", 1}}});
    game.waitFor("onboarding.mode.ok").link("corvantiske://redirect?room=K7Q2ZX");
    // The link removed the step without completing it, so the same step has to return after the
    // restart.
    game.waitFor("duel.cancel").restart().waitFor("onboarding.mode.ok");
}

TEST(Onboarding, TheDuelMenuHasItsOwnTour) {
    Game game({.stored = {{"Onboarding_Multiplayer_Step", 0}}});
    game.tap("menu.duel").tap("onboarding.duel.ok").tap("onboarding.friend.ok").waitFor("duel_menu.play");
    EXPECT_EQ(game.stored("Onboarding_Multiplayer_Step"), "2");
    EXPECT_EQ(game.analytics.named("multiplayer_new_game_button_1_click").size(), 1u);
}

TEST(Onboarding, TheOverlayClosesWhenTheNextStepIsRefused) {
    Game game({.stored = {{"Onboarding_MainMenu_Step", 0}, {"GAMES_PLAYED", 1}}});
    game.waitFor("onboarding.mode.ok");
    // The open dialog makes the menu refuse the next step. The finished one still counts, and the
    // overlay must go instead of staying over the menu with nothing to show.
    SettingsManager::Instance->ShowDifficultyDialog(true);
    OnboardingManager::Instance->ClickAnyWhereToHideOnboardingStep();
    EXPECT_FALSE(Scene::get().node("onboarding").activeSelf());
    EXPECT_EQ(game.stored("Onboarding_MainMenu_Step"), "1");
}

TEST(Onboarding, AnOldHandGetsHelpOnlyOnRequest) {
    // After 11 games no step comes by itself although the counter is 0. Help can be asked for
    // repeatedly and leaves the counter alone.
    Game game({.stored = {{"Onboarding_Game_Step", 0}, {"GAMES_PLAYED", 11}}});
    game.startClassic();
    for (int replay = 0; replay < 2; ++replay)
        game.tap("game.help").tap("onboarding.help.ok").waitFor("game.answer.0");
    EXPECT_EQ(game.stored("Onboarding_Game_Step"), "0");
}

TEST(Onboarding, SwitchedOffItShowsNeitherStepsNorHelp) {
    Game game({.remote = {{"enable_onboarding", false}}, .stored = {{"Onboarding_Game_Step", 0}}});
    game.startClassic();
    EXPECT_FALSE(OnboardingManager::Instance->IsAnyOnboardingActive());
    EXPECT_FALSE(game.isShown("game.help"));
}

TEST(Onboarding, OnlyACapableDeviceBlursTheScreen) {
    // The limit lies above 3000 MB: with four processors both times, 3000 gets no blur and 3001
    // does. A blurred background shows as an opaque sprite without a file path.
    for (const int memory : {3000, 3001}) {
        Game game({.remote = {{"onboarding_blur_background", true}}, .adjust = [=](Options&, Surroundings& around) {
                       around.device.known.processorCount = 4;
                       around.device.known.systemMemoryMb = memory;
                   }});
        game.startClassic().tap("game.help").wait(1);
        const Image background = Scene::get().image("onboarding.background");
        EXPECT_EQ(background.sprite().path().empty(), memory > 3000);
        EXPECT_EQ(background.alpha() == 1, memory > 3000);
    }
}

} // namespace
