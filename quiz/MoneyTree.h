#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <string>
#include <vector>

/// The words of the ladder: each block's prize, the amount played for, and the hint on how to close the panel.
class MoneyTree : public Manager<MoneyTree> {
public:
    struct View {
        Text money;
        /// Shakes the amount when it drops.
        Animator moneyAnimator;
        std::vector<Text> moneys_text;
        Node moneyTreeSkipText;
        Node moneyTreeCloseText;
    };

    static constexpr char text_add_animation[] = "money_add_anim";

    explicit MoneyTree(View view) : view(std::move(view)) {}

    void ChangeLanguage() const { createMoneyTreeTexts(); }
    void setMoney(const std::string& value) const { view.money.setText(value); }
    /// For an amount that has dropped.
    void setMoneyWrong(const std::string& value);

    /// The hint of a panel that opened on its own.
    void ShowMoneyTreeSkipText() const;
    /// A second later, the hint of a panel opened by hand.
    void HideMoneyTreeSkipText();

private:
    void awake() override;
    void start() override { createMoneyTreeTexts(); }

    void onGameLeft();
    void createMoneyTreeTexts() const;
    void showSkipHint(bool shown) const;
    Routine setMoneyInMidShake(std::string value) const;
    Routine showCloseHintLater() const;

    View view;
    RoutineHandle hintChange;
};
