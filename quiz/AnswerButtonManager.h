#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <array>

/// Judges a tap on an answer and tells the bus.
class AnswerButtonManager : public Component {
public:
    struct View {
        std::array<Animator, 4> button_animators_array;
    };

    explicit AnswerButtonManager(View view) : view(std::move(view)) {}

    void clickButton(int index) const;

private:
    View view;
};
