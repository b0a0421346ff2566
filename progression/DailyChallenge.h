#pragma once

/// The day's challenge as the store holds it.
struct ChallengeData {
    int challenges_achieved = 0;
    int current_challenge_money_to_reach = 0;
    int current_challenge_multiplayer_wins = 0;
    bool current_challenge_using_lifeline = true;
    int current_challenge_hearts_reward = 0;
};

/// What is left to do of the day's challenge. Each setter also writes its stored key.
/// The C in this class's name is Cyrillic (U+0421).
class DailyСhallenge {
public:
    /// From a preset row, where `usingLifeline` means that lifelines are forbidden.
    DailyСhallenge(int moneyToReach, int multiplayerWins, bool usingLifeline, int heartsReward);
    explicit DailyСhallenge(const ChallengeData& data);

    void SetChallengeAchieved(int value);
    void SetMoneyToReach(int value);
    void SetMultiplayerWins(int value);
    void SetMoneyUsingLifeline(bool value);
    void SetHeartsReward(int value);
    void saveLocal();

    int challenges_achieved;
    /// This goal and the next are met, or absent, at 0 or less.
    int money_to_reach;
    int multiplayer_wins;
    /// True when lifelines are allowed on the way to the money goal.
    bool using_lifeline;
    int hearts_reward;
};
