#pragma once

#include "duel/Bot.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"

class BackOnlineGame;

/// Runs a duel from the search to its one result: the screens, the round counter, the totals and the bots.
class OnlineGameManager : public Manager<OnlineGameManager> {
public:
    struct View {
        Node OnlineGameScreen;
        Node DuelMenuScreen;
        Node MainMenuScreen;
        /// Both draw names as they are written, in any script.
        Text playerName;
        Text opponentName;
        Image opponentAvatar;
        Node opponentPanel;
        Text playerScore;
        Text opponentScore;
        Node waitPanel;
        Node timerPanel;
        Node cancelGameButton;
        Node loseDialog;
        Node winDialog;
        BackOnlineGame* backOnlineGameListener;
        std::vector<Sprite> bots_avatars_all;
        Sprite defaultOponentAvatar;
    };

    explicit OnlineGameManager(View view) : view(std::move(view)) {}

    void increasePlayerScore();
    int getPlayerRoundScore() const;
    /// Adds a round's points. More than a round can score is taken as the whole total.
    void setOpponentScore(int value);
    /// These two write the totals into their labels.
    void setPlayerScore() const;
    void setOpponentScore() const;
    std::string getScore() const;
    std::string getOpponentName() const;

    float GetBotAnswerTime() const;
    void BotAnswer() const;

    /// From the opponent's arrival until the result is certain.
    bool isDuelRunning() const;
    /// Ends every countdown, pause and answer sequence of the duel, so that none reaches the next one.
    void stopDuel();
    /// To the duel menu.
    void ExitMainMenu();
    /// To the main menu, with a word on what is wrong with the connection.
    void ExitMainMenuDisconect();
    /// Brings the main menu up unless a screen of the duel is.
    void ensureScreen() const;
    void SetBackButtonInteractable(bool value) const;

    int getCurrentLevel() const { return current_lvl; }
    int getPlayerScore() const { return playerScoreValue; }
    int getOpponentScore() const { return opponentScoreValue; }
    int getPlayerScoreInOneRound() const { return playerScoreinOneRound; }
    int getOpponentScoreInOneRound() const { return opponentScoreInOneRound; }
    bool getGameOver() const { return GameOver; }
    void setGameOver(bool value) { GameOver = value; }

private:
    void awake() override;
    void start() override { CreateBots(); }

    void CreateBots();
    void NewGame();
    void resetUI();
    void resetScores();
    void increaseCurrentLvl() { ++current_lvl; }

    void OpponentConected(const std::string& nickname, const std::string& avatarAddress);
    void BotConnectedJob();
    void BotConected();
    void beginDuel(const std::string& name, const Sprite& avatar, bool againstBot);
    Routine startFirstRound();
    Routine LoadOpponentAvatar(std::string address);
    void showOpponentAvatar(const Sprite& avatar) const;

    void GameWon();
    void GameLose();
    void GameDisconnect();
    void OpponentGiveUp();
    void endDuel();
    void leaveScreenFor(const Node& menu);

    View view;
    /// The round being played; 0 before the first.
    int current_lvl = 0;
    int playerScoreValue = 0;
    int opponentScoreValue = 0;
    int playerScoreinOneRound = 0;
    int opponentScoreInOneRound = 0;
    bool GameOver = false;
    std::vector<Bot> bots_list;
    const Bot* currentBot = nullptr;
};
