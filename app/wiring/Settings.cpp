/*
 * Connects the settings dialog, the difficulty dialog and the game mode controls to
 * SettingsManager. The view is collected first and kept, since its sliders and toggles are used
 * again to attach the change handlers. Opening and closing the settings dialog goes through
 * MainMenuButtonManager instead, and a clip event of the dialog's animator finishes the closing.
 */
#include "app/wiring/Wiring.h"
#include "foundation/SettingsManager.h"
#include "shell/MainMenuButtonManager.h"

namespace {

// Both lists of difficulties name their buttons alike, so choice(scene, "difficulty", 2) is the
// button "difficulty.2".
Button choice(Scene& scene, const std::string& list, std::size_t difficulty) {
    return scene.button(list + "." + std::to_string(difficulty));
}

auto checkmarks(Scene& scene, const std::string& list) {
    std::array<Node, SettingsManager::difficultyCount> marks;
    for (std::size_t i = 0; i < marks.size(); ++i)
        marks[i] = choice(scene, list, i).child("check");
    return marks;
}

// The kids options are named by the fixed number 4, the same nodes that choice returns for index
// 4. If the difficulties are reordered, both names must change too.
SettingsManager::View viewOf(Scene& scene) {
    return {
        .SettingsDialog = scene.node("settings"),
        .volume_sounds = scene.slider("settings.sounds.volume"),
        .volume_music = scene.slider("settings.music.volume"),
        .sound_mute = scene.toggle("settings.sounds.mute"),
        .music_mute = scene.toggle("settings.music.mute"),
        .animated_background = scene.toggle("settings.background"),
        .vibro_toggle = scene.toggle("settings.vibration"),
        .timer_toggle = scene.toggle("settings.timer"),
        .notifications = scene.text("settings.notifications.label"),

        .show = scene.particles("menu.holiday"),
        .christmas_togglen = scene.toggle("settings.holiday"),
        .christmas_togglen_game_object = scene.node("settings.holiday"),

        .DropdownView = scene.node("settings.difficulty.list"),
        .DropdownViewDifficultText = scene.text("settings.difficulty.value"),
        .checkmarks_dropdown = checkmarks(scene, "settings.difficulty"),
        .ticker_dropdown = scene.node("settings.difficulty.needle"),
        .kids_dropdown_option = scene.node("settings.difficulty.4"),

        .DiffultyDialog = scene.node("difficulty"),
        .checkmarks_dialog = checkmarks(scene, "difficulty"),
        .ticker_dialog = scene.node("difficulty.needle"),
        .kids_dialog_option = scene.node("difficulty.4"),

        .GameModeDialog = scene.node("game_mode"),
        .game_mode_button = scene.node("menu.mode_row"),
        .game_mode_text = scene.text("menu.mode.label"),
        .game_mode_button_text_transform = scene.node("menu.mode.label"),
        .knob_classic_mode = scene.node("menu.mode.classic"),
        .knob_new_mode = scene.node("menu.mode.no_losing"),
    };
}

void openAndClose(Scene& scene) {
    const Animator dialog = scene.animator("settings");
    scene.button("menu.settings").onClick([dialog] { MainMenuButtonManager::Instance->showSetting(dialog); });
    for (const char* name : {"settings.close", "settings.done"})
        scene.button(name).onClick([dialog] {
            // Input is switched off before the hiding starts, so clicks cannot reach the dialog
            // while it is closing. The clip event below switches it on again.
            dialog.setTakesInput(false);
            MainMenuButtonManager::Instance->hideSetting(dialog);
        });
    // The event's name is ignored, so any clip event from this animator closes the dialog. An
    // event added to another of its clips, such as one for opening, would also shut it. The
    // difficulty list is hidden too, so that it is not still open the next time.
    dialog.onClipEvent([dialog, list = scene.node("settings.difficulty.list")](const std::string&) {
        list.setActive(false);
        dialog.setActive(false);
        dialog.setTakesInput(true);
    });
}

} // namespace

void Wiring::settings(Scene& scene) {
    const SettingsManager::View view = viewOf(scene);
    auto& settings = scene.add<SettingsManager>("managers", view);
    openAndClose(scene);

    // The handlers refer to the component on "managers", so they are attached after it has been
    // added. The mute toggles pass their value on as it is: on means muted.
    view.volume_sounds.onValueChanged([&](float volume) { settings.setSoundVolume(volume); });
    view.volume_music.onValueChanged([&](float volume) { settings.setMusicVolume(volume); });
    view.sound_mute.onValueChanged([&](bool on) { settings.soundMute(on); });
    view.music_mute.onValueChanged([&](bool on) { settings.musicMute(on); });
    view.animated_background.onValueChanged([&](bool on) { settings.setAnimatedBackground(on); });
    view.vibro_toggle.onValueChanged([&](bool on) { settings.setVibro(on); });
    view.timer_toggle.onValueChanged([&](bool on) { settings.SetTimerFromMenu(on); });
    view.christmas_togglen.onValueChanged([&](bool on) { settings.SetChristmasdecorations(on); });
    scene.button("settings.notifications").onClick([&] { settings.setNotifications(); });

    scene.button("settings.difficulty").onClick([&] { settings.ShowDropdown(); });
    // The button number is cast directly to GAME_DIFFICULTY, so the enumerators must run from 0 in
    // the same order as the buttons. `level` is copied because it ends with each pass of the loop.
    for (std::size_t i = 0; i < SettingsManager::difficultyCount; ++i) {
        const auto level = static_cast<GAME_DIFFICULTY>(i);
        choice(scene, "settings.difficulty", i).onClick([&, level] {
            settings.setDifficultyFromDropdown(level);
            settings.CloseDropdown();
        });
        // A choice in the dialog just sets the level, and the game begins with the separate start
        // button. In the dropdown, a choice also closes the list.
        choice(scene, "difficulty", i).onClick([&, level] { settings.setDifficultyFromDialog(level); });
    }
    scene.button("difficulty.start").onClick([&] { settings.StartNewGame(); });

    scene.button("menu.mode").onClick([&] { settings.switchGameMode(); });
    scene.button("menu.mode_help").onClick([&] { settings.showGameModeDialog(true); });
    // Both buttons do the same: they hide the explanation and leave the mode unchanged here.
    scene.button("game_mode.ok").onClick([&] { settings.showGameModeDialog(false); });
    scene.button("game_mode.close").onClick([&] { settings.showGameModeDialog(false); });
}
