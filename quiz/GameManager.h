#pragma once

#include "foundation/IGameManager.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "quiz/GameEndState.h"
#include "quiz/GameMode.h"

#include <cstdint>
#include <string>

struct Category;

/// Sets a single-player game up, climbs its ladder and records how it ended.
class GameManager : public Manager<GameManager>, public IGameManager {
public:
    struct View {
        Node GameScreen;
        Node MainMenuScreen;
        /// The amount played for, with the button that opens the ladder.
        Node moneyTree;
        Node gameTimer;
        Animator fire_proof_animator;
    };

    static constexpr int LEVEL_ACHIEVEMENT_FIRST_100 = 2;
    static constexpr int LEVEL_ACHIEVEMENT_FIRST_1000 = 3;
    static constexpr int LEVEL_FIRST_FIREPROOF = 6;
    static constexpr int LEVEL_SECOND_FIREPROOF = 11;

    explicit GameManager(View view) : view(std::move(view)) {}

    ManagerStatus status() const override { return startupStatus; }
    void Startup() override;

    void StartNewGame() { NewGame(); }
    void StartGame() const;
    void StartGameWithCategory(const Category& category);
    void SetGameMode(GAME_MODE game_mode) { CURRENT_GAME_MODE = game_mode; }
    void IncreaseCurrentLevel() { ++current_lvl; }
    void DecreaseCurrentLevel();
    void SetActiveTimer(bool value) const;
    void AnswersButtonsAnimationShowFinish() const;
    void ExitWhenDeepLinkStartOnlineGame() const;

    std::int64_t getMoneyByGameEndState(GAME_END_STATE state) const;
    void SendEndGameFirebaseAnalyticsEvent(const std::string& game_event, int game_current_lvl) const;
    void CheckMoneyAchievement() const;
    /// Between two games the player is asked for one thing at most.
    static void askForPermissionOrRating();

    /// The number of the question being played; 16 only after a flawless NoLosing game.
    int current_lvl = 1;
    int games_in_session = 0;
    GAME_MODE CURRENT_GAME_MODE = GAME_MODE::Classic;
    GAME_END_STATE CURRENT_GAME_END_STATE = GAME_END_STATE::PLAYER_PLAY_NOW;

private:
    void awake() override;

    void NewGame();
    void RestartGame();
    void NextLevel();
    void UnlockFireproofAchievement() const;
    void PlayFireproofEffects() const;

    void OnGameLose();
    void SaveMoney();
    void NoLoseModeEndGame();
    void EventModeEndGame();
    void WonGame();
    void ExitGame();
    void endGame(GAME_END_STATE state);
    void leaveGameScreen() const;

    View view;
    ManagerStatus startupStatus = ManagerStatus::Shutdown;
};
