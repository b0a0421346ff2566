#pragma once

#include "foundation/GameDifficulty.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"

#include <array>

/// The settings screen, the difficulty and the game-mode switch, and the policy that the rest of the game asks for.
class SettingsManager : public Manager<SettingsManager> {
public:
    static constexpr std::size_t difficultyCount = 5;
    /// System memory in megabytes.
    static constexpr int MinMemory = 1500;
    static constexpr int NormalMemory = 2500;

    struct View {
        Node SettingsDialog;
        Slider volume_sounds;
        Slider volume_music;
        Toggle sound_mute;
        Toggle music_mute;
        Toggle animated_background;
        Toggle vibro_toggle;
        Toggle timer_toggle;
        Text notifications;

        Particles show;
        Toggle christmas_togglen;
        Node christmas_togglen_game_object;

        Node DropdownView;
        Text DropdownViewDifficultText;
        std::array<Node, difficultyCount> checkmarks_dropdown;
        Node ticker_dropdown;
        Node kids_dropdown_option;

        Node DiffultyDialog;
        std::array<Node, difficultyCount> checkmarks_dialog;
        Node ticker_dialog;
        Node kids_dialog_option;

        Node GameModeDialog;
        Node game_mode_button;
        Text game_mode_text;
        Node game_mode_button_text_transform;
        Node knob_classic_mode;
        Node knob_new_mode;
    };

    explicit SettingsManager(View view);

    // Policy
    /// The stored difficulty, or Adaptive when that cannot be played in this language.
    GAME_DIFFICULTY GetGameDifficulty() const;
    bool IsKidsMode() const;
    bool IsGemCurrencyEnabled() const;
    bool IsCategoriesOn15th() const;
    bool isMemoryLow() const;
    /// From 11 December to 8 January.
    bool IsChristmass() const;
    bool IsSettingsDialogActive() const;
    void SetGameAnimationsSpeed(float speed) { GameAnimationsSpeed = speed; }
    /// The name for analytics.
    static std::string GetLDifficultyLevelName(GAME_DIFFICULTY difficulty);

    // The settings screen
    void updateSettings();
    void setSoundVolume(float volume);
    void setMusicVolume(float volume);
    void soundMute(bool on);
    void musicMute(bool on);
    void setAnimatedBackground(bool on);
    void setVibro(bool on);
    void setTimer(bool on);
    void SetTimerFromMenu(bool on);
    void setNotifications();
    void SetChristmasdecorations(bool on);

    // Difficulty
    void ShowDropdown();
    /// Rolls the list up, as a choice from it does.
    void CloseDropdown() const;
    void setDifficultyFromDropdown(GAME_DIFFICULTY difficulty);
    void setDifficultyFromDialog(GAME_DIFFICULTY difficulty);
    void SetDifficulty(GAME_DIFFICULTY difficulty);
    void SetDifficultyWhitoutFirebaseEvent(GAME_DIFFICULTY difficulty);
    void CheckKidsMode();
    void ShowDifficultyDialog(bool show);
    void StartNewGame();

    // Game mode
    void CheckGameMode();
    void SetLastGameMode();
    void switchGameMode();
    void showGameModeDialog(bool show);

    bool GameWithTimer = false;
    /// Game animations divide their durations by it.
    float GameAnimationsSpeed = 1;

protected:
    void awake() override;
    void start() override;

private:
    void showNotificationsCaption() const;
    void setUpDecorations();
    void chooseFrameRate();

    void setDifficultyMute(const Node& ticker, GAME_DIFFICULTY difficulty);
    void setTickerAngle(const Node& ticker, float angle);
    void RotateTicker(const Node& ticker, float targetAngle);

    void applyGameMode(bool noLosing) const;
    void TurnOffNewModeGameSwitch() const;
    void SetGameModeUserProperty() const;

    View view;
    float currentAngle = 0;
    Sequence currentSequence;
};
