#pragma once

#include "platform/engine/Component.h"
#include "platform/local/Catalogue.h"
#include "platform/local/ListScreen.h"

namespace local {

/// The player's achievements, each with the machine's profiles that hold it.
class AchievementsScreen : public Manager<AchievementsScreen> {
public:
    struct View {
        ListScreen list;
        Template holder;
        Image avatar;
        Text name;
        Text count;
    };

    explicit AchievementsScreen(View view) : view(std::move(view)) {}

    void show() const;

private:
    void awake() override { Instance = this; }

    void fill() const;
    /// True when the player has unlocked it.
    bool addRow(const Catalogue::Entry& achievement) const;

    View view;
};

} // namespace local
