/*
 * Takes a tap as an index into the button animators and judges it.
 */
#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <array>

/// Judges a tap on an answer and tells the bus.
class AnswerButtonManager : public Component {
public:
    struct View {
        Animator a_button_animator, b_button_animator, c_button_animator, d_button_animator;
        // Copied from the four animators above, which must stay declared before it; index 0 is
        // a_button_animator, 3 is d_button_animator.
        std::array<Animator, 4> button_animators_array{a_button_animator, b_button_animator, c_button_animator,
                                                       d_button_animator};
    };

    explicit AnswerButtonManager(View view) : view(std::move(view)) {}

    void clickButton(int index) const;

private:
    View view;
};
