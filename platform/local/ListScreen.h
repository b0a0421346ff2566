#pragma once

#include "platform/Widgets.h"

namespace local {

/// What the screens of the game services share: a dialog with a list that is built anew each time it is shown.
struct ListScreen {
    Node dialog;
    Template row;
    Node rows;
    ScrollView scroller;
    /// Says that the accounts cannot be read.
    Node failure;
    /// The screens speak the game's language without knowing it.
    std::function<std::string(const std::string& key)> translate;

    /// Empties the list, has `fill` add the rows and brings the dialog up.
    void show(const std::function<void()>& fill) const;
    /// The rows are named "<dialog>.row.0" and so on.
    Node addRow() const;
    /// Puts the text of `key` on a label of a row or a tab.
    void write(const Text& label, const std::string& key) const;
};

} // namespace local
