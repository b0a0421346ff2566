#pragma once

#include "platform/Widgets.h"

#include <array>

/// The animators of the answers A to D.
struct AnswerButtonsContainer {
    const std::array<Animator, 4>& GetButtons() const { return buttonList; }

    void SetAnimationSpeed(float speed) const {
        for (const Animator& button : buttonList)
            button.setSpeed(speed);
    }

    /// Switching an animator off rewinds it without a state exit.
    void SetAnimatorsActive(bool value) const {
        for (const Animator& button : buttonList)
            button.setActive(value);
    }

    Animator buttonAnimatorA, buttonAnimatorB, buttonAnimatorC, buttonAnimatorD;
    std::array<Animator, 4> buttonList{buttonAnimatorA, buttonAnimatorB, buttonAnimatorC, buttonAnimatorD};
};
