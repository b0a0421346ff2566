/*
 * Carries the player's choices from the settings widgets to the stored preferences and to the
 * managers that act on them. The preferences are the lasting state: the policy queries and
 * `updateSettings` read them back, and the setters keep widget, preference and effect in step.
 * Difficulty choices from the list and the dialog meet in `SetDifficultyWhitoutFirebaseEvent`, and
 * game-mode changes go through `GameManager`. Restoring a stored state takes quieter paths than a
 * choice, without click or choice event.
 */
#include "foundation/SettingsManager.h"

#include "foundation/AudioManager.h"
#include "foundation/Dropdown.h"
#include "foundation/FireBaseInit.h"
#include "foundation/FrameRateManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/PrefsController.h"
#include "platform/Calendar.h"
#include "platform/Device.h"
#include "progression/CurrencyManager.h"
#include "progression/GemsManager.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "quiz/Parser.h"
#include "shell/NotificationsManager.h"

namespace {

using enum GAME_DIFFICULTY;

/// The mixer works in decibels, which have no zero.
constexpr float mutedVolume = 0.0001f;
// Switching a mute off gives this volume; the volume from before the mute is not remembered.
constexpr float unmutedVolume = 0.7f;

// Indexed by the value of `GAME_DIFFICULTY`, in the order easy, middle, adaptive, hard, kids. The
// angle of Adaptive must stay unique, because `RotateTicker` recognises that level by its angle.
constexpr std::array<float, SettingsManager::difficultyCount> tickers_angles{180, 120, 60, -25, 220};

// A value outside the table throws `std::out_of_range`, so stored numbers go through
// `storedDifficulty` first.
float angleOf(GAME_DIFFICULTY difficulty) {
    return tickers_angles.at(static_cast<std::size_t>(difficulty));
}

// Relies on Easy being the lowest level and Kids the highest. With `highest` at Hard, a stored
// Kids comes back as Adaptive, as does a number such as 7.
GAME_DIFFICULTY storedDifficulty(GAME_DIFFICULTY highest = Kids) {
    const auto stored = static_cast<GAME_DIFFICULTY>(PrefsController::getDifficulty());
    return stored >= Easy && stored <= highest ? stored : Adaptive;
}

GAME_MODE modeOf(bool noLosing) {
    return noLosing ? GAME_MODE::NoLosing : GAME_MODE::Classic;
}

std::string translated(const std::string& key) {
    return LanguageManager::Instance->GetTranslationText(key);
}

/// Makes the mute toggle agree with `volume` and returns the volume to apply. The toggle's listener is not told: it
/// would pull a slider that is being dragged up from silence to the unmuted volume.
float showMute(const Toggle& mute, float volume) {
    // A slider at 0 sets the toggle and yields 0.0001; one at 0.3 clears the toggle and yields
    // 0.3.
    const bool audible = volume > mutedVolume;
    mute.setOnWithoutNotify(!audible);
    return audible ? volume : mutedVolume;
}

} // namespace

SettingsManager::SettingsManager(View view) : view(std::move(view)) {}

void SettingsManager::awake() {
    Instance = this;
}

// The frame rate comes last because on a device with little memory it also switches the animated
// background off, which must win over the stored choice shown first.
void SettingsManager::start() {
    view.animated_background.setOn(PrefsController::getAnimatedBackground());
    setUpDecorations();
    chooseFrameRate();
}

// Up to 1500 MB gives 30 frames and no animated background, up to 2500 MB gives 45, and more gives
// 60. A device with 2048 MB therefore runs at 45.
void SettingsManager::chooseFrameRate() {
    if (isMemoryLow()) {
        // This also overwrites the stored preference, so a choice to animate lasts no longer than
        // the next start on such a device.
        setAnimatedBackground(false);
        FrameRateManager::Instance->SetFrameRate(30);
    } else {
        FrameRateManager::Instance->SetFrameRate(Device::get().facts().systemMemoryMb <= NormalMemory ? 45 : 60);
    }
}

// The fallback is worked out at each call and leaves the preference as it is, so a stored Kids
// counts again once the kids' questions are loaded.
GAME_DIFFICULTY SettingsManager::GetGameDifficulty() const {
    return storedDifficulty(Parser::Instance->IsKidsDBLoad() ? Kids : Hard);
}

bool SettingsManager::IsKidsMode() const {
    return GetGameDifficulty() == Kids;
}

bool SettingsManager::IsGemCurrencyEnabled() const {
    // The check of `Parser::Instance` must come first, because `IsKidsMode` uses the parser
    // without a check of its own.
    if (!Parser::Instance || IsKidsMode() || !Parser::Instance->IsCategoryDBLoad() || !FireBaseInit::Instance)
        return false;
    return FireBaseInit::Instance->EnableGemsInappUpdate ||
           (CurrencyManager::Instance && CurrencyManager::Instance->IsPlayerNeedToSpendGems());
}

bool SettingsManager::IsCategoriesOn15th() const {
    return FireBaseInit::Instance && FireBaseInit::Instance->EnableCategoriesOn15th;
}

bool SettingsManager::isMemoryLow() const {
    return Device::get().facts().systemMemoryMb <= MinMemory;
}

bool SettingsManager::IsChristmass() const {
    const DateTime today = Calendar::get().today();
    // In January the season belongs to the Christmas of the year before: 5 January 2025 is
    // compared with 25 December 2024. With the current year it would fall outside the range.
    const DateTime christmas(today.month() == 1 ? today.year() - 1 : today.year(), 12, 25);
    return today >= christmas.addDays(-14) && today <= christmas.addDays(14);
}

bool SettingsManager::IsSettingsDialogActive() const {
    return view.SettingsDialog.activeInHierarchy() || view.DiffultyDialog.activeInHierarchy();
}

std::string SettingsManager::GetLDifficultyLevelName(GAME_DIFFICULTY difficulty) {
    constexpr std::array<const char*, difficultyCount> names{"easy", "middle", "adaptive", "hard", "kids"};
    // A negative value turns into a huge index, so it too ends as "unknown".
    const auto index = static_cast<std::size_t>(difficulty);
    return index < names.size() ? names[index] : "unknown";
}

// Most setters called here write back the value just read. For the difficulty this repairs the
// preference, as a number out of range is stored again as Adaptive.
void SettingsManager::updateSettings() {
    view.volume_sounds.setValue(PrefsController::getSoundVolume());
    view.volume_music.setValue(PrefsController::getMusicVolume());
    setAnimatedBackground(PrefsController::getAnimatedBackground());
    setVibro(PrefsController::getVibro());
    setTimer(PrefsController::getTimer());
    showNotificationsCaption();
    setDifficultyMute(view.ticker_dropdown, storedDifficulty());
}

void SettingsManager::setSoundVolume(float volume) {
    // The corrected volume must replace the argument before it is used, so that silence reaches
    // both the mixer and the preference as 0.0001 and not as 0.
    volume = showMute(view.sound_mute, volume);
    AudioManager::Instance->setSoundVolume(volume);
    PrefsController::setSoundVolume(volume);
}

void SettingsManager::setMusicVolume(float volume) {
    volume = showMute(view.music_mute, volume);
    AudioManager::Instance->setMusicVolume(volume);
    PrefsController::setMusicVolume(volume);
}

void SettingsManager::soundMute(bool on) {
    const float volume = on ? mutedVolume : unmutedVolume;
    setSoundVolume(volume);
    // Moved without notice, since the volume is already applied and stored.
    view.volume_sounds.setValueWithoutNotify(volume);
}

void SettingsManager::musicMute(bool on) {
    const float volume = on ? mutedVolume : unmutedVolume;
    setMusicVolume(volume);
    view.volume_music.setValueWithoutNotify(volume);
}

void SettingsManager::setAnimatedBackground(bool on) {
    view.animated_background.setOn(on);
    PrefsController::setAnimatedBackground(on);
}

void SettingsManager::setVibro(bool on) {
    view.vibro_toggle.setOnWithoutNotify(on);
    PrefsController::setVibro(on);
}

// Within this class `GameWithTimer` takes the stored value only here, so it stays false until the
// settings have been updated or the timer has been set.
void SettingsManager::setTimer(bool on) {
    view.timer_toggle.setOnWithoutNotify(on);
    PrefsController::setTimer(on);
    GameWithTimer = on;
}

// Only this path logs, so restoring the timer in `updateSettings` does not count as a choice.
void SettingsManager::SetTimerFromMenu(bool on) {
    setTimer(on);
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent("settings_timer", "action", on ? "on" : "off");
}

void SettingsManager::setNotifications() {
    // There is no argument to follow: each call flips the stored state. It is stored before the
    // caption is refreshed, because the caption is chosen from the preference.
    const bool on = !PrefsController::getNotifications();
    PrefsController::setNotifications(on);
    showNotificationsCaption();
    NotificationsManager::Instance->SetNottifications(on);
}

// The caption names what a press will do, not the present state: with notifications on, it offers
// to turn them off.
void SettingsManager::showNotificationsCaption() const {
    view.notifications.setText(
        translated(PrefsController::getNotifications() ? "turn_off_notifications" : "turn_on_notifications"));
}

// Out of season the decorations stay hidden, but the stored choice is kept for the next season.
void SettingsManager::setUpDecorations() {
    const bool inSeason = IsChristmass();
    view.christmas_togglen_game_object.setActive(inSeason);
    view.christmas_togglen.setOnWithoutNotify(PrefsController::getChristmas());
    view.show.setActive(inSeason && PrefsController::getChristmas());
}

// The season is not checked here; `setUpDecorations` does that when it decides whether to offer
// the toggle.
void SettingsManager::SetChristmasdecorations(bool on) {
    view.christmas_togglen.setOnWithoutNotify(on);
    PrefsController::setChristmas(on);
    if (!on)
        view.show.stop();
    view.show.setActive(on);
}

void SettingsManager::ShowDropdown() {
    AudioManager::Instance->playClick();
    Dropdown::toggle(view.DropdownView);
}

void SettingsManager::CloseDropdown() const {
    Dropdown::close(view.DropdownView);
}

void SettingsManager::setDifficultyFromDropdown(GAME_DIFFICULTY difficulty) {
    AudioManager::Instance->playClick();
    SetDifficulty(difficulty);
    RotateTicker(view.ticker_dropdown, angleOf(difficulty));
}

void SettingsManager::setDifficultyFromDialog(GAME_DIFFICULTY difficulty) {
    AudioManager::Instance->playClick();
    SetDifficulty(difficulty);
    RotateTicker(view.ticker_dialog, angleOf(difficulty));
}

// For restoring a level: no click, no "select_difficulty" event and no turning animation. The user
// property is still set.
void SettingsManager::setDifficultyMute(const Node& ticker, GAME_DIFFICULTY difficulty) {
    SetDifficultyWhitoutFirebaseEvent(difficulty);
    setTickerAngle(ticker, angleOf(difficulty));
}

void SettingsManager::SetDifficulty(GAME_DIFFICULTY difficulty) {
    SetDifficultyWhitoutFirebaseEvent(difficulty);
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent("select_difficulty", "difficulty_level", GetLDifficultyLevelName(difficulty));
}

// Marks the level in the list and the dialog together, so both agree whichever of them was used.
void SettingsManager::SetDifficultyWhitoutFirebaseEvent(GAME_DIFFICULTY difficulty) {
    const int chosen = static_cast<int>(difficulty);
    for (int i = 0; i < std::ssize(view.checkmarks_dropdown); ++i) {
        view.checkmarks_dropdown[i].setActive(i == chosen);
        view.checkmarks_dialog[i].setActive(i == chosen);
    }
    // Must be stored before the gems display is updated: `IsGemCurrencyEnabled` reads the level
    // back through `IsKidsMode` and would otherwise judge by the old one.
    PrefsController::setDifficulty(chosen);
    // The translation keys count from 1, so Easy, which is 0, uses "difficulty_1" and Kids
    // "difficulty_5".
    view.DropdownViewDifficultText.setText(translated("difficulty_" + std::to_string(chosen + 1)));
    if (GemsManager::Instance)
        GemsManager::Instance->GemsUIActive(IsGemCurrencyEnabled());
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->SetUserProperty("difficulty_level", GetLDifficultyLevelName(difficulty));
}

void SettingsManager::setTickerAngle(const Node& ticker, float angle) {
    ticker.setRotation(angle);
    currentAngle = angle;
}

void SettingsManager::RotateTicker(const Node& ticker, float targetAngle) {
    // Without this an unfinished rotation would go on turning a ticker alongside the new one.
    currentSequence.kill();
    currentSequence = Tweens::sequence(node());

    // Adaptive shows what it means by visiting the levels it chooses from.
    std::vector<float> stops{targetAngle};
    // For Adaptive the stops are 60, 180, 120, -25 and 60, so five turns run in place of one.
    if (targetAngle == angleOf(Adaptive))
        stops.insert(stops.end(), {angleOf(Easy), angleOf(Middle), angleOf(Hard), angleOf(Adaptive)});

    // The turns are all built before they run, so each start is tracked here; `currentAngle`
    // changes only when a turn begins.
    float from = currentAngle;
    for (const float to : stops) {
        // Holds its own `ticker`, as the turn goes on after this method has returned.
        const auto turn = [ticker](float angle) { ticker.setRotation(angle); };
        currentSequence.append(
            Tweens::value(ticker, from, to, 1, turn).ease(Ease::OutQuint).onStart([this, to] { currentAngle = to; }));
        from = to;
    }
}

// Unlike `GetGameDifficulty`, which answers Adaptive, this replaces a stored Kids by Easy for good
// when the kids' questions are not loaded.
void SettingsManager::CheckKidsMode() {
    const bool available = Parser::Instance->IsKidsDBLoad();
    view.kids_dialog_option.setActive(available);
    view.kids_dropdown_option.setActive(available);
    if (!available && storedDifficulty() == Kids)
        setDifficultyMute(view.ticker_dropdown, Easy);
}

// Opening and closing both record that the dialog has been shown. Closing applies the stored level
// again, so a dialog left without a choice still ends with a valid level, Adaptive if none was
// stored.
void SettingsManager::ShowDifficultyDialog(bool show) {
    PrefsController::setDifficultyDialogShowen();
    view.DiffultyDialog.setActive(show);
    if (show)
        RotateTicker(view.ticker_dialog, angleOf(Adaptive));
    else
        SetDifficultyWhitoutFirebaseEvent(storedDifficulty());
}

// Closes the dialog first, so the level is settled before NEW_GAME goes out.
// `FireBaseInit::Instance` must exist by then.
void SettingsManager::StartNewGame() {
    ShowDifficultyDialog(false);
    if (FireBaseInit::Instance->FirstStartWithTheGame)
        Bus::broadcast(GameEvent::NEW_GAME);
}

void SettingsManager::CheckGameMode() {
    if (FireBaseInit::Instance->NewModeOffOnSwitch)
        applyGameMode(PrefsController::getLocalNewMode());
    else
        TurnOffNewModeGameSwitch();
    // Comes after the mode is set, because the property is taken from the current mode of
    // `GameManager`.
    SetGameModeUserProperty();
}

// Brings back the stored mode without touching the caption or the knobs, which follow the stored
// choice anyway.
void SettingsManager::SetLastGameMode() {
    GameManager::Instance->SetGameMode(modeOf(PrefsController::getLocalNewMode()));
}

void SettingsManager::switchGameMode() {
    AudioManager::Instance->playClick();
    // The knob shows the stored choice. After an event game the current mode is Event, which says nothing about it.
    const bool noLosing = !PrefsController::getLocalNewMode();
    applyGameMode(noLosing);
    if (noLosing)
        view.GameModeDialog.setActive(true);
    PrefsController::setLocalNewMode(noLosing);
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent(noLosing ? "new_mode_on" : "new_mode_off");
    SetGameModeUserProperty();
}

// Clicks only on closing, as `switchGameMode` opens the dialog itself and has already clicked.
void SettingsManager::showGameModeDialog(bool show) {
    view.GameModeDialog.setActive(show);
    if (!show)
        AudioManager::Instance->playClick();
}

// Does not store the choice; `switchGameMode` does so itself, and `CheckGameMode` passes what is
// already stored.
void SettingsManager::applyGameMode(bool noLosing) const {
    GameManager::Instance->SetGameMode(modeOf(noLosing));
    view.game_mode_text.setText(translated(noLosing ? "game_mode_new" : "game_mode_classic"));
    view.knob_classic_mode.setActive(!noLosing);
    view.knob_new_mode.setActive(noLosing);
}

// Also clears the stored choice, so the player is in classic mode if the switch is offered again
// later.
void SettingsManager::TurnOffNewModeGameSwitch() const {
    GameManager::Instance->SetGameMode(GAME_MODE::Classic);
    PrefsController::setLocalNewMode(0);
    view.game_mode_text.setText("");
    view.game_mode_button_text_transform.setOffsets({}, {});
    view.game_mode_button.setActive(false);
}

// Any mode other than NoLosing is reported as "classic", including Event.
void SettingsManager::SetGameModeUserProperty() const {
    const bool noLosing = GameManager::Instance->CURRENT_GAME_MODE == GAME_MODE::NoLosing;
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->SetUserProperty("game_mode", noLosing ? "no_lose_mode" : "classic");
}
