/*
 * Declares a screen that is reached through Instance once awake has run, and that remembers the
 * chosen board between showings.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/local/ListScreen.h"

namespace local {

/// Ranks the machine's profiles, on one leaderboard at a time.
class LeaderboardsScreen : public Manager<LeaderboardsScreen> {
public:
    struct View {
        ListScreen list;
        Template tab;
        Node tabs;
        std::function<std::string(const std::string& leaderboard, std::int64_t score)> formatScore;
    };

    explicit LeaderboardsScreen(View view) : view(std::move(view)) {}

    void show();

private:
    void awake() override { Instance = this; }

    void addRows(const std::string& leaderboard) const;

    View view;
    // Both the position of the tab and the index into the deployment's leaderboards.
    std::size_t chosen = 0;
};

} // namespace local
