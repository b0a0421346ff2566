/*
 * Declares the handler that checks a tapped answer against the current question.
 */
#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <array>

class OnlineQuestionManager;

/// Takes the taps on a duel's answers.
class OnlineAnswerButtonManager : public Manager<OnlineAnswerButtonManager> {
public:
    struct View {
        OnlineQuestionManager* questionsManager;
        // In the order of the question's answers, because a position here is compared with the
        // correct index.
        std::array<Animator, 4> button_animators_array;
    };

    explicit OnlineAnswerButtonManager(View view) : view(std::move(view)) {}

    void clickButton(int index) const;

private:
    void awake() override { Instance = this; }

    View view;
};
