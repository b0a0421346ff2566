/*
 * Exercises the settings through the running game: tests tap controls by name, restart, and then
 * compare managers, stored values, sound levels and analytics. Options given to Game set up stored
 * values and remote switches before it starts, and a restart shows what was really kept or is
 * decided at start. Later tests cover the difficulty choice with its dialog and needle, and the
 * switch for the mode without losing.
 */
#include "foundation/SettingsManager.h"

#include "foundation/FrameRateManager.h"
#include "foundation/PrefsController.h"
#include "quiz/GameManager.h"
#include "tests/support/FakeFiles.h"
#include "tests/support/Game.h"

namespace {

SettingsManager& settings() {
    return *SettingsManager::Instance;
}

// Waits half a second after the tap so that the dialog is open before a test touches its controls.
Game& openSettings(Game& game) {
    return game.tap("menu.settings").wait(0.5);
}

TEST(Settings, SurviveARestart) {
    Game game;
    openSettings(game);
    for (const char* control : {"timer", "vibration", "background", "holiday", "notifications", "music.mute"})
        game.tap(std::string("settings.") + control);
    game.tap("settings.difficulty").wait(0.5).tap("settings.difficulty.3").tap("settings.done").wait(0.5);
    EXPECT_FALSE(settings().IsSettingsDialogActive());

    game.restart();
    EXPECT_TRUE(settings().GameWithTimer);
    EXPECT_FALSE(game.isShown("menu.holiday"));
    // Levels are 20 * log10(volume): the muted music at 0.0001 gives -80 dB, and the untouched
    // sounds at 0.8 give -1.94 dB.
    EXPECT_NEAR(game.audio.decibels[Audio::Group::Music], -80, 0.01);
    EXPECT_NEAR(game.audio.decibels[Audio::Group::Sounds], -1.94, 0.01);

    openSettings(game);
    // The sounds switch was never tapped. It is in the list to show that muting the music leaves
    // the sounds alone.
    for (const char* off : {"vibration", "background", "holiday", "sounds.mute"})
        EXPECT_FALSE(Scene::get().toggle(std::string("settings.") + off).isOn()) << off;
    EXPECT_TRUE(Scene::get().toggle("settings.music.mute").isOn());
    EXPECT_EQ(game.text("settings.notifications.label"), "Turn on notifications");
    EXPECT_EQ(game.text("settings.difficulty.value"), "Hard");
    EXPECT_EQ(game.analytics.named("settings_timer").size(), 1u);
    EXPECT_EQ(game.analytics.named("select_difficulty").size(), 1u);
}

TEST(Settings, TheSliderAndItsMuteSwitchAgree) {
    Game game;
    openSettings(game);
    const Slider slider = Scene::get().slider("settings.sounds.volume");
    const Toggle mute = Scene::get().toggle("settings.sounds.mute");

    slider.setValue(0);
    EXPECT_TRUE(mute.isOn());
    // Zero has no finite logarithm, so the lowest volume is stored as 0.0001.
    EXPECT_FLOAT_EQ(PrefsController::getSoundVolume(), 0.0001f);

    slider.setValue(0.3f);
    EXPECT_FALSE(mute.isOn());
    EXPECT_FLOAT_EQ(slider.value(), 0.3f);

    // Muting and unmuting does not bring back the earlier 0.3; the slider goes to 0.7.
    game.tap("settings.sounds.mute").tap("settings.sounds.mute");
    EXPECT_FLOAT_EQ(slider.value(), 0.7f);
    EXPECT_FLOAT_EQ(PrefsController::getSoundVolume(), 0.7f);
}

TEST(Settings, MemoryDecidesTheFrameRate) {
    Game game;
    // Each pair of sizes sits on either side of a limit: more than 2500 MB gives 60 frames, more
    // than 1500 MB gives 45, and the rest 30. The animated background is on by default only above
    // 30.
    for (const auto& [megabytes, rate] : {std::pair{2501, 60}, {2500, 45}, {1501, 45}, {1500, 30}}) {
        game.device.known.systemMemoryMb = megabytes;
        game.restart();
        EXPECT_EQ(FrameRateManager::Instance->TargetFrameRate, rate);
        EXPECT_EQ(PrefsController::getAnimatedBackground(), rate > 30);
    }
}

TEST(Settings, DecorationsKeepToTheirSeason) {
    Game game({.now = "2026-07-01T10:00:00"});
    EXPECT_FALSE(game.isShown("menu.holiday"));
    EXPECT_FALSE(openSettings(game).isShown("settings.holiday"));

    // The season runs over the turn of the year, from the start of 11 December to the end of 8
    // January. The hour 23 on the days at its edges shows that whole days count.
    const std::pair<DateTime, bool> days[] = {
        {{2026, 12, 10, 23}, false}, {{2026, 12, 11}, true}, {{2027, 1, 8, 23}, true}, {{2027, 1, 9}, false}};
    for (const auto& [day, inSeason] : days) {
        game.calendar().set(day);
        EXPECT_EQ(settings().IsChristmass(), inSeason) << day.text();
    }
}

TEST(Difficulty, KidsNeedsItsBankAndTurnsGemsOff) {
    // Declared before the game, so it is destroyed after it and the hidden resources stay hidden
    // for the game's whole life.
    FakeFiles files;
    Game game({.stored = {{"GAME_DIFFICULTY", 4}}});
    EXPECT_TRUE(settings().IsKidsMode());
    EXPECT_FALSE(settings().IsGemCurrencyEnabled());

    files.hideResource("db/kids_en");
    game.restart();
    // The stored 4 cannot be honoured without the kids question bank, so the difficulty falls back
    // to Easy, gems return and the list no longer offers the entry.
    EXPECT_EQ(settings().GetGameDifficulty(), GAME_DIFFICULTY::Easy);
    EXPECT_TRUE(settings().IsGemCurrencyEnabled());
    openSettings(game).tap("settings.difficulty").wait(0.5);
    EXPECT_FALSE(game.isShown("settings.difficulty.4"));

    // Gems also depend on the category bank, so they are off again although kids mode is not
    // active.
    files.hideResource("db/category/category_en");
    game.restart();
    EXPECT_FALSE(settings().IsGemCurrencyEnabled());
}

TEST(Difficulty, TheListClosesOnAChoiceAndTheNeedleSweepsForAdaptiveUntilAnotherIsChosen) {
    // 9 is no known difficulty and is read as 2, the adaptive one, for which the needle rests at
    // 60.
    Game game({.stored = {{"GAME_DIFFICULTY", 9}}});
    const Node needle = Scene::get().node("settings.difficulty.needle");
    openSettings(game).tap("settings.difficulty").wait(0.5);
    EXPECT_EQ(needle.rotation(), 60);

    const std::size_t sounds = game.audio.effects.size();
    game.tap("settings.difficulty.2").wait(0.9);
    EXPECT_FALSE(game.isShown("settings.difficulty.list"));
    EXPECT_EQ(game.audio.effects.size(), sounds + 1) << "one click for the choice";
    // The sweep is sampled once a second. It visits 60, 180, 120 and -25 and then begins again at
    // 60.
    for (const float stop : {60, 180, 120, -25, 60}) {
        EXPECT_NEAR(needle.rotation(), stop, 1);
        game.wait(1);
    }

    game.tap("settings.difficulty").tap("settings.difficulty.2").wait(1.5);
    // Hard is chosen while the sweep is running. Five seconds are more than a full round, so a
    // sweep that had not been stopped would have had time to move the needle off -25.
    game.tap("settings.difficulty").tap("settings.difficulty.3").wait(5);
    EXPECT_EQ(needle.rotation(), -25);
    EXPECT_EQ(game.text("settings.difficulty.value"), "Hard");
}

TEST(Difficulty, TheDialogAsksOnceAndStartsTheFirstGame) {
    Game game({.remote = {{"show_difficulty_popup_on_start", true}, {"enable_onboarding", false}}, .newPlayer = true});
    game.tap("difficulty.0").tap("difficulty.start").wait(1);
    EXPECT_TRUE(game.isShown("game"));
    EXPECT_EQ(game.stored("GAME_DIFFICULTY"), "0");
    EXPECT_EQ(game.analytics.named("select_difficulty").size(), 1u);

    EXPECT_FALSE(game.restart().isShown("difficulty"));
}

TEST(GameModeSwitch, ExplainsNoLosingAndFlipsWhatItShows) {
    Game game;
    game.tap("menu.mode").tap("game_mode.ok");
    EXPECT_EQ(game.stored("game_mode"), "no_lose_mode");

    game.restart();
    EXPECT_EQ(GameManager::Instance->CURRENT_GAME_MODE, GAME_MODE::NoLosing);
    EXPECT_EQ(game.text("menu.mode.label"), "No losing");

    // The mode now differs from the label, which still says "No losing". The tap goes by the
    // label: it turns the mode off and shows no explanation.
    GameManager::Instance->SetGameMode(GAME_MODE::Event);
    game.tap("menu.mode");
    EXPECT_EQ(game.stored("NO_LOSE_MODE"), "0");
    EXPECT_FALSE(game.isShown("game_mode"));
    EXPECT_EQ(game.analytics.named("new_mode_off").size(), 1u);
}

TEST(GameModeSwitch, CanBeTakenAwayRemotely) {
    Game game({.remote = {{"new_mode_off_on_switch", false}}, .stored = {{"NO_LOSE_MODE", 1}}});
    EXPECT_FALSE(game.isShown("menu.mode"));
    // A stored 1 is cleared as well, since the player no longer has a switch to turn the mode off.
    EXPECT_EQ(game.stored("NO_LOSE_MODE"), "0");
}

} // namespace
