#pragma once

#include "platform/DateTime.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "progression/DailyChallenge.h"

#include <array>
#include <optional>

/// One goal for each local calendar day: a prize to reach, duels to win, or both. All its state is in the store, where
/// the date of the last creation keeps a change of day from being acted on twice.
/// The names that end in "Сhallenge" after "Daily" or "Set" are written with a Cyrillic С (U+0421).
class ChallengeManager : public Manager<ChallengeManager> {
public:
    struct DailyChallengeConfig {
        /// This goal and the next are -1 when the challenge does not have them.
        int moneyToReach;
        int multiplayerWins;
        /// True when the prize counts only in a game without lifelines.
        bool usingLifeline;
        int heartsReward;
    };

    struct View {
        Text challenge_description;
        Image challenge_icon;
        Node challenge_lock_icon;
        Sprite challenge_default_sprite;
        /// May be unset.
        Node AttentionFlag;
        /// Always active, since a challenge is completed while the menu is hidden.
        Animator dialog_animator;
        std::vector<Node> hearts_reward_icons;
    };

    static constexpr std::array<DailyChallengeConfig, 15> DailyChallengePresets{{
        {2000, -1, false, 1},
        {-1, 1, true, 1},
        {5000, -1, true, 1},
        {5000, -1, false, 1},
        {12500, -1, false, 1},
        {5000, 3, false, 2},
        {12500, -1, true, 2},
        {-1, 5, true, 2},
        {25000, -1, true, 2},
        {12500, 5, false, 2},
        {25000, 3, true, 2},
        {250000, -1, true, 3},
        {1000000, -1, true, 3},
        {-1, 10, false, 3},
        {1000000, 10, false, 3},
    }};

    explicit ChallengeManager(View view);

    /// Start-up: restores today's challenge or creates the next.
    void Initialized();
    /// The player has secured `prize` in a single-player game.
    void singleCorrect(int prize, bool withoutLifelines);
    void duelWon();
    void Save();
    void CreateChallangeDescription();

    // Switches for a debugger; the next frame acts on them and clears them.
    bool completeCurrentChallenge = false;
    bool createNewChallengeTest = false;

protected:
    void awake() override;
    void update() override;

private:
    // The calendar
    static void MigrateDataIfNeeded();
    static DateTime GetLastChallengeDate();
    static void SaveLastChallengeDate(DateTime date);
    static bool IsNewDay(DateTime last, DateTime today);
    static bool dayHasChanged();
    static void SafeIncrementChallengeIndex();
    Routine CheckChallengeTime();

    // The challenge
    static bool isCompleted();
    void CreateNewChallenge();
    DailyСhallenge CreateDailyChallenge(int index) const;
    DailyСhallenge CreateDailyСhallengeFromConfig(const DailyChallengeConfig& config) const;
    void SetСhallengeFromLocalDB();
    void CheckChallenge();
    void NextChallenge();
    static void achivementCheck();

    // The panel
    void SetDescriptionText(const std::string& text);
    bool showsLastSetDescription() const;
    Routine UpdateTextAlignmentAfterDelay();
    void alignDescription(bool toTop) const;
    void UpdateChallengeCompletedDescription();
    void UpdateCountdownMessage() const;
    Routine UpdateCountdownRoutine();
    static int GetTimeLeftSeconds();
    static std::string GetTimeLeftFormatted();
    void UpdateChallengeIcon() const;
    void UpdateAttentionFlag() const;
    void UpdateHeartsRewardDisplay() const;
    void HideAllHeartsRewardIcons() const;

    View view;
    /// None before the first creation, and after a start on a day whose challenge is completed.
    std::optional<DailyСhallenge> dailyСhallenge;
    bool isCreatingNewChallenge = false;
    RoutineHandle countdown;
    std::string lastSetDescriptionText;
};
