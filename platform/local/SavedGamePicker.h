/*
 * Declares a picker that serves one request at a time: a new show replaces the settings and
 * callback of the last.
 */
#pragma once

#include "platform/SavedGames.h"
#include "platform/engine/Component.h"
#include "platform/local/ListScreen.h"

namespace local {

/// Lists the player's saved games, to pick or delete one.
class SavedGamePicker : public Manager<SavedGamePicker> {
public:
    struct View {
        ListScreen list;
        Text title;
    };

    explicit SavedGamePicker(View view) : view(std::move(view)) {}

    void show(const SavedGames::Picker& picker, SavedGames::OnGame done);

private:
    void awake() override { Instance = this; }

    void addRows();
    void pick(const std::string& name) const;
    void erase(const std::string& name);

    View view;
    // Kept after show, because erase lists the games again under the same limits.
    SavedGames::Picker settings;
    // Called by pick alone, with Success.
    SavedGames::OnGame onPicked;
};

} // namespace local
