/*
 * Passes the prize through a text label and keeps no copy, so getPrize reads back the text last
 * shown and not an amount.
 */
#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <string>

/// The prize label of the end-of-game dialog.
class GameDialog : public Component {
public:
    struct View {
        Text prize_money_text;
    };

    explicit GameDialog(View view) : view(std::move(view)) {}

    void setPrize(const std::string& value) const { view.prize_money_text.setText(value); }
    std::string getPrize() const { return view.prize_money_text.text(); }

private:
    View view;
};
