#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

class UIDialogAnimator;

/// The game screen's other controls: the ladder panel, walking away, playing again and leaving.
class GameButtonManager : public Manager<GameButtonManager> {
public:
    struct View {
        Node saveMoneyDialog;
        Text money_txt_dialog;
        /// The ladder panel. Its parameter "open" is the only record of whether it is.
        Animator moneytree_animator;
    };

    explicit GameButtonManager(View view) : view(std::move(view)) {}

    /// Opens or closes the ladder panel by hand.
    void ShowMoneyTree();
    /// Opens the panel for a moment after a correct answer; when it closes, the game moves on.
    void ShowMoneyTreeNextLevel();

    void SaveMoneyDialogShow(bool value);
    void SaveMoney() const;

    void RestartGame();
    void RestartWonGame() const;
    void ExitGame() const;

    static void ShowDialogWithUIaAnimator(UIDialogAnimator& uIDialogAnimator);
    static void HideDialogWithUIaAnimator(UIDialogAnimator& uIDialogAnimator);

private:
    void awake() override;

    void onGameLeft();
    bool isPanelOpen() const;
    void setPanelOpen(bool open) const;
    UIDialogAnimator& walkAwayDialog() const;
    Routine stopMoneyTreeCourountine();
    Routine PlayAgainDelay() const;

    View view;
    RoutineHandle MoneyTreeCoroutine;
    /// The panel opened on its own, and the game waits for it to close.
    bool isNextLevel = false;
};
