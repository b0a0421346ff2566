#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"
#include "quiz/GameEndState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GameDialog;

/// Closes a single-player game: shows and records the prize, and offers the bonus draw. It also holds the game
/// screen's two hint pop-ups.
class GameDialogManager : public Manager<GameDialogManager> {
public:
    struct View {
        Node Confetti;
        Node GameDialogView;
        GameDialog* gameDialog = nullptr;
        Node gameDialogWithMoney;
        Node gameDialogNoMoney;
        Node ColdenCupImage;
        Node CharterImage;
        Node ShareButton;
        Node MistakeButton;
        Node TryAaginLifelineDialog;
        Node UseLifelineDialog;
        Node PrizeTextObj;
        Text correct_text_charter;
        Text no_money_zerro;
        Node EndGameButtonGroup;
        Node MultiplicaionButtonGroup;
        Node MultiGroup;
        Button PrizeDialogBtn;
        std::vector<Graphic> multiplication_pins_list;
        Color gold;
        Color green;
        Color blue;
        Color red;
        Vec2 button_group_scale{1, 1};
    };

    struct Odds {
        int multiplier;
        int highestRoll;
    };
    /// In the order of the pins.
    static constexpr std::array<Odds, 6> bonusOdds{{{2, 40}, {5, 65}, {10, 80}, {20, 90}, {50, 96}, {100, 99}}};

    explicit GameDialogManager(View view);

    /// The multiplier for a roll from 0 to 99.
    static int multiplierForRoll(int roll);
    static int getMultiplicationIndex(int multiplier);

    void GameEndDialogShow(GAME_END_STATE game_end_state);
    /// Hides the dialog and ends whatever it is still doing.
    void ResetDialog();
    void showDialog(bool value);
    void HidePrizaDialog();

    bool isBonusAvailable();
    void ClickPrize() { GetPrize(); }
    void GetPrize();
    void SkipBonus();

    /// The prize as plain digits, multiplied from the moment of the draw.
    std::string GetWinningMoney() const { return std::to_string(money); }
    void GameEndDialogSetMoney(std::int64_t amount) const;
    void updateStatisticAndLeadboardsQuiet(std::int64_t amount) const;
    void updateStatisticAndLeadboards(std::int64_t amount) const;

    void ShowTryAgainDialog(bool value) const { view.TryAaginLifelineDialog.setActive(value); }
    void ShowUseLifelineDialog(bool value) const { view.UseLifelineDialog.setActive(value); }

    /// 1 until one is drawn.
    int bonus_multiplication = 1;

protected:
    void awake() override;

private:
    void showOutcome(bool isSuccess) const;
    void setCaption(int questions) const;
    bool takeBonusOffer();
    Routine countUp(int base, int increase, int iterations);
    void revealPin(const Graphic& pin) const;
    void showEndButtons();
    void payBonus();
    void finishBonus();

    View view;
    std::int64_t money = 0;
    bool isBonusOffered = false;
    /// Drawn, and not yet added to the winnings.
    std::optional<int> unpaidBonus;
    RoutineHandle counting;
    Tween groupSwap;
};
