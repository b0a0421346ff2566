#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// A duel's dialogs, the ways out of them, and what a pause of the app does to a search or a duel.
class OnlineUIManager : public Manager<OnlineUIManager> {
public:
    /// Each dialog has a UIDialogAnimator.
    struct View {
        Node WinDialog;
        Text WinDialogScoreText;
        Text WinDialogNotificationText;
        Node LoseDialog;
        Animator LoseDialogAnimator;
        Text LoseDialogScoreText;
        Text LoseDialogNotificationText;
        Node GiveUpDialog;
    };

    explicit OnlineUIManager(View view) : view(std::move(view)) {}

    void ShowWinDialog(bool isOpponentGiveUP);
    void ShowLoseDialog(bool isDisconected);
    void showGiveUpDialog(bool value) const;

    void giveUp() const;
    void exitMainMenu() const;
    void exitMainMenuLoser() const;

    bool isPlayerLose = false;

private:
    void awake() override { Instance = this; }
    void onPause(bool paused) override;

    Routine onAppFocus();
    void playerAplicationPause();
    void closeResults() const;

    View view;
    /// The defeat on the screen is a lost connection.
    bool _isDisconected = false;
};
