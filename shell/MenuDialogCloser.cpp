#include "shell/MenuDialogCloser.h"

#include "foundation/ui/UIDialogAnimator.h"
#include "quiz/GameEvent.h"

void MenuDialogCloser::awake() {
    listen(GameEvent::GAME_LEFT, &MenuDialogCloser::closeAll);
}

void MenuDialogCloser::closeAll() {
    for (const Node& dialog : view.dialogs) {
        if (auto* animator = dialog.component<UIDialogAnimator>()) {
            animator->Hide();
        } else {
            dialog.setActive(false);
            // It may have been on its way out already, and so deaf.
            dialog.setTakesInput(true);
        }
    }
}
