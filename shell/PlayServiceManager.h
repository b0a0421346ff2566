#pragma once

#include "foundation/IGameManager.h"
#include "platform/GameServices.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"

class AvatarWreath;

/// The gateway to game services: sign-in, leaderboards, achievements and the player's avatar. While the player is not
/// signed in, reports and loads do nothing.
class PlayServiceManager : public Manager<PlayServiceManager>, public IGameManager {
public:
    struct View {
        Image avatar1; ///< The main menu's.
        Image avatar2; ///< The duel menu's.
        Image avatar3; ///< The duel screen's.
        Sprite default_avatar;
        Node googleGamesDialog;
        /// Around `avatar1`: it grows with the duel wins.
        AvatarWreath* wreath = nullptr;
    };

    explicit PlayServiceManager(View view) : view(std::move(view)) {}

    ManagerStatus status() const override { return managerStatus; }
    void Startup() override;

    // Sign-in
    void LogInWithUI();
    bool IsAuthenticated() const;
    std::string GetUserId() const;
    /// Empty when nobody is signed in.
    std::string GetUserName() const;

    // The sign-in prompt, and the actions that wait behind it
    void GoogleGamesDialogActive(bool value);
    void ShowAchievementsUI();
    void ShowLeaderboards();
    void openDuelScreenTask();
    void ContinueConnectToRoomByDeepLink();

    // Leaderboards
    void loadScoreDuelsWins();
    void loadScoreSingle();
    void loadScoreOnline();
    void sendToLeadbordSingle();
    /// Adds one duel's score to the running sum.
    void sendToLeadbordOnline(int score);
    void sendToLeadbordDuelWins(int value);
    /// Counts a duel win, with its achievements.
    void increaseLeaderbordDuels();
    std::int64_t getScoreSingle() const { return score_single; }
    int getScoreOnline() const { return score_online; }
    int getDuelScore() const { return score_duels; }
    std::string getDuelScoreString() const { return std::to_string(score_duels); }

    // Achievements, by a name from GPGSIds
    void UnlockAchievement(const std::string& id) const;
    void increaseAchv(const std::string& id) const;

    // Avatar
    std::string GetAvatarURL() const;
    void LoadPlayerAvatar();
    /// The part of `value` before the first `c`.
    static std::string CutUrl(const std::string& value, char c) { return value.substr(0, value.find(c)); }

    int score_duels = 0;
    std::int64_t score_single = 0;
    int score_online = 0;
    bool isInit = false;
    bool isAvatarLoaded = false;

private:
    using Step = std::function<void()>;

    void awake() override { Instance = this; }
    void start() override { Activate(); }

    void Activate();
    void ProcessAuthentication(bool success);
    void ManuallyProcessAuthentication(GameServices::SignInStatus status);
    void LogInSuccess();
    static void LoadFinished();

    void promptFor(Step step);
    Routine runAfterLogin(Step step);

    void loadScore(const char* leaderboard, std::function<void(const std::string&)> take);
    void refreshDuelWins() const;
    void report(const char* leaderboard, std::int64_t score) const;

    Routine LoadPlayerAvatars(bool needLoadMenu);
    void showAvatar(const Sprite& picture) const;
    Routine LoadMenu();

    View view;
    ManagerStatus managerStatus = ManagerStatus::Shutdown;
    Step task_after_login;
    RoutineHandle runningTask;
};
