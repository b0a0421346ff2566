/*
 * Fills the menu's statistics panel from the stored preferences and the scores that
 * PlayServiceManager holds, and takes over a saved player record. A refresh does more than draw:
 * it can raise the stored lifetime winnings, and it checks the money and IQ achievements.
 * SetStatisticFromDB stores the record's values first and refreshes last, because the panel reads
 * them back from the preferences. The managers used here are not checked for null, so they must
 * exist before the first refresh.
 */
#include "shell/MainMenuManager.h"

#include "foundation/LanguageManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsController.h"
#include "foundation/StoredIntArray.h"
#include "platform/Strings.h"
#include "quiz/GameManager.h"
#include "shell/GPGSIds.h"
#include "shell/PlayServiceManager.h"
#include "shell/PlayerData.h"
#include "shell/Standing.h"

#include <algorithm>

using namespace PrefsOptions;

void MainMenuManager::SetStatisticPanel() {
    SetMoneyScore();
    SetDuelWon();
    SetPlayerWins();
    CalculateIQ();
}

void MainMenuManager::SetMoneyScore() {
    // Only ever raises the stored sum: 500 against a score of 800 becomes 800, while 900 stays. It
    // runs first because the text, rank and bar below read the stored value.
    if (const std::int64_t best = PlayServiceManager::Instance->score_single;
        PrefsController::getTotalMoneyWin() < best)
        PrefsController::setTotalScoreSingle(best);
    view.total_money_value.setText(LocalizationManager::Instance->getTotalMoneyCurrencyFormat());

    const Standing::Wealth wealth = Standing::wealth(PrefsController::getTotalMoneyWin());
    view.total_money_rank.setText(LanguageManager::Instance->GetTranslationText(wealth.rank));
    view.total_money_progress.setFillAmount(wealth.progress);
    GameManager::Instance->CheckMoneyAchievement();
}

void MainMenuManager::SetDuelWon() {
    // A score below zero is shown as 0 wins.
    const int wins = std::max(PlayServiceManager::Instance->score_duels, 0);
    view.multiplayer_value.setText(std::to_string(wins));
    // The array holds three sprites and is indexed without a bounds check, so the face must be 0,
    // 1 or 2.
    view.multiplayer_emoji.setSprite(view.emoji_sprite_array[Standing::face(wins)]);
}

void MainMenuManager::SetPlayerWins() {
    const float rate = Standing::correctRate(PrefsController::getStastisticValue(QUESTION_COUNT),
                                             PrefsController::getStastisticValue(CORRECT_ANSWERS_COUNT),
                                             PrefsController::getStastisticValue(WRONG_ANSWERS_COUNT));
    // The rate is a fraction, and the cast cuts off the decimals: 0.876 shows as 87%. The bar
    // takes the uncut fraction.
    view.correct_answers_rate_value.setText(Strings::format("{0:0}%", static_cast<int>(rate * 100)));
    view.correct_answers_rate_progress.setFillAmount(rate);

    const int wins = PrefsController::getStastisticValue(WINS);
    view.game_won_value.setText(std::to_string(wins));
    view.games_won_emoji.setSprite(view.emoji_sprite_array[Standing::face(wins)]);

    // May be null, when there is no verdict to give; a dash is shown then.
    const char* verdict = Standing::verdict(rate);
    view.correct_answers_rate_description.setText(verdict ? LanguageManager::Instance->GetTranslationText(verdict)
                                                          : "-");
}

void MainMenuManager::CalculateIQ() {
    const int iq = PrefsController::GetIqValue();
    const int last = PrefsController::getLastIq();
    view.iq_value.setText(PrefsController::GetIQString());
    // A last value of 0 means there is nothing to compare with, so neither arrow shows. Otherwise
    // an equal estimate counts as up: 120 after 120 shows the upper arrow.
    view.iq_down.setActive(last != 0 && iq < last);
    view.iq_up.setActive(last != 0 && iq >= last);
    view.iq_rank.setText(LanguageManager::Instance->GetTranslationText(Standing::iqRank(iq)));
    // The bar is full at 200, so an estimate of 150 fills three quarters.
    view.iq_progress.setFillAmount(static_cast<float>(iq) / 200);
    CheckIQAchievement(iq);
}

void MainMenuManager::CheckIQAchievement(int iq) {
    for (const auto& [threshold, achievement] : {std::pair{190, GPGSIds::achievement_iq_190},
                                                 {180, GPGSIds::achievement_iq_180},
                                                 {170, GPGSIds::achievement_iq_170},
                                                 {160, GPGSIds::achievement_iq_160},
                                                 {150, GPGSIds::achievement_iq_150}})
        if (iq > threshold)
            PlayServiceManager::Instance->UnlockAchievement(achievement);
}

void MainMenuManager::SetStatisticFromDB(const PlayerData& record) {
    // The record comes from outside: a count below zero would show on the menu and hold the next games back.
    const auto count = [](auto value) { return std::max(value, decltype(value){0}); };
    std::vector<int> games = record.Games;
    // Works on a copy, since the record is const; a list such as 3, -1, 5 is stored as 3, 0, 5.
    std::ranges::transform(games, games.begin(), count);

    // Lifetime winnings only grow: what this device bought was paid from its own, which another device may not know.
    PrefsController::setTotalScoreSingle(std::max(PrefsController::getTotalMoneyWin(), count(record.TotalMoney)));
    PrefsController::setStastistic(QUESTION_COUNT, count(record.TotalQuestion));
    PrefsController::setStastistic(CORRECT_ANSWERS_COUNT, count(record.CorrectAnswers));
    PrefsController::setStastistic(WRONG_ANSWERS_COUNT, count(record.WrongAnswers));
    PrefsController::setStastistic(GAMES_PLAYED, count(record.GamesTotal));
    PrefsController::setStastistic(WINS, count(record.Wins));
    // Stored before the refresh, so that the arrows compare against the record's estimate.
    PrefsController::SaveLastIq(count(record.Last_iq));
    StoredIntArray::SetIntArray(GAMES_ARRAY, games);
    SetStatisticPanel();
}
