/*
 * Copies the day's goals into memory and writes each one back to the statistics through its
 * setter. Constructing a challenge stores nothing; a setter or saveLocal does that.
 */
#include "progression/DailyChallenge.h"

#include "foundation/PrefsController.h"

using namespace PrefsOptions;

DailyСhallenge::DailyСhallenge(int moneyToReach, int multiplayerWins, bool usingLifeline, int heartsReward)
    : DailyСhallenge(ChallengeData{PrefsController::getStastisticValue(CHALLANGE_ACHIEVED), moneyToReach,
                                   multiplayerWins, !usingLifeline, heartsReward}) {}

DailyСhallenge::DailyСhallenge(const ChallengeData& data)
    : challenges_achieved(data.challenges_achieved), money_to_reach(data.current_challenge_money_to_reach),
      multiplayer_wins(data.current_challenge_multiplayer_wins), using_lifeline(data.current_challenge_using_lifeline),
      hearts_reward(data.current_challenge_hearts_reward) {}

void DailyСhallenge::SetChallengeAchieved(int value) {
    challenges_achieved = value;
    PrefsController::setStastistic(CHALLANGE_ACHIEVED, value);
}

void DailyСhallenge::SetMoneyToReach(int value) {
    money_to_reach = value;
    PrefsController::setStastistic(CHALLANGE_MONEY_TO_REACH, value);
}

void DailyСhallenge::SetMultiplayerWins(int value) {
    multiplayer_wins = value;
    PrefsController::setStastistic(CHALLANGE_MULTIPLAYER_WINS, value);
}

void DailyСhallenge::SetMoneyUsingLifeline(bool value) {
    using_lifeline = value;
    PrefsController::setStastistic(CHALLANGE_USING_LIFELINE, value ? 1 : 0);
}

void DailyСhallenge::SetHeartsReward(int value) {
    hearts_reward = value;
    PrefsController::setStastistic(CHALLANGE_HEARTS_REWARD, value);
}

void DailyСhallenge::saveLocal() {
    // Each setter gets the value its field already holds, so only the store changes and the key
    // names stay in one place.
    SetChallengeAchieved(challenges_achieved);
    SetMoneyToReach(money_to_reach);
    SetMultiplayerWins(multiplayer_wins);
    SetMoneyUsingLifeline(using_lifeline);
    SetHeartsReward(hearts_reward);
}
