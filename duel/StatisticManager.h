#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

class Progress;

/// The player's record on the duel menu.
class StatisticManager : public Manager<StatisticManager> {
public:
    /// The figures, laid out for one direction of writing.
    struct Rows {
        Node statistic_row_1;
        Node statistic_games_played;
        Node statistic_games_loses;
        Text duel_games_played;
        Text duel_wins;
        Text duel_lose;
        Text duel_correct;
        Text duel_wrong;
    };
    struct View {
        Text player_name;
        Progress* progress;
        Rows leftToRight;
        Rows arab;
    };

    explicit StatisticManager(View view) : view(std::move(view)) {}

    void createStatistic() const;

private:
    void awake() override { Instance = this; }
    void start() override { createStatistic(); }

    View view;
};
