/*
 * Fills the duel menu's record from the stored counters. Both layouts of the rows are written on
 * each call, and the language decides which of them is shown.
 */
#include "duel/StatisticManager.h"

#include "foundation/LanguageManager.h"
#include "foundation/PrefsController.h"
#include "foundation/ui/Progress.h"
#include "shell/PlayServiceManager.h"

using namespace PrefsOptions;

void StatisticManager::createStatistic() const {
    const int wins = PrefsController::getStastisticValue(DUEL_GAMES_WINS);
    // Widened before the addition, so two large counters cannot overflow an int.
    const std::int64_t played = std::int64_t{wins} + PrefsController::getStastisticValue(DUEL_GAMES_LOSE);

    const auto fill = [&](const Rows& rows, bool shown) {
        for (const Node& row : {rows.statistic_row_1, rows.statistic_games_played, rows.statistic_games_loses})
            row.setActive(shown);
        rows.duel_games_played.setText(std::to_string(played));
        rows.duel_wins.setText(PrefsController::getStastisticString(DUEL_GAMES_WINS));
        rows.duel_lose.setText(PrefsController::getStastisticString(DUEL_GAMES_LOSE));
        rows.duel_correct.setText(PrefsController::getStastisticString(DUEL_GAMES_CORRECT));
        rows.duel_wrong.setText(PrefsController::getStastisticString(DUEL_GAMES_WRONG));
    };
    const bool arabic = LanguageManager::Instance->IsArabian();
    fill(view.leftToRight, !arabic);
    fill(view.arab, arabic);

    // The share of duels won: 3 wins and 1 defeat give 0.75. Without a duel it is 0, which avoids
    // dividing by zero.
    view.progress->setProgress(played >= 1 ? static_cast<float>(wins) / static_cast<float>(played) : 0);
    // Without a signed-in player the name text is left as it is.
    if (PlayServiceManager::Instance->IsAuthenticated())
        view.player_name.setText(PlayServiceManager::Instance->GetUserName());
}
