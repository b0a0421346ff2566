#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <array>

/// Shows, hides, opens and closes a duel's answers, and plays the verdict before it reports the player's answer.
class OnlineAnswerButtonAnimator : public Manager<OnlineAnswerButtonAnimator> {
public:
    struct View {
        /// A to D, each with its AnswerButtonOnline.
        std::array<Animator, 4> buttonList;
        Node answerButtonPanel;
        Animator flash_bg;
        Animator BG_Light;
    };

    explicit OnlineAnswerButtonAnimator(View view) : view(std::move(view)) {}

    /// Giving up is possible exactly while answering is.
    void buttonInteractable(bool value) const;
    void ShowButtonsOnline();
    /// Shows the buttons and then opens them.
    void ShowButtons();
    void HideButtons();

    void OnPlayerChoseAnswer(const Animator& animator) const;
    void OnPlayerCorrectAnswer(const Animator& animator, int index);
    void OnPlayerWrongAnswer(const Animator& animator, int playerAnswerIndex, int idexOfCorrectAnserButton);

    bool Exit() const;
    void resetUI() const { view.answerButtonPanel.setActive(false); }

private:
    void awake() override;

    Routine showAllOnline() const;
    Routine showAll() const;
    Routine hideAll() const;
    Routine playOneByOne(const char* state) const;
    Routine correct(int index) const;
    Routine correctFlasing(int playerAnswerIndex, int idexOfCorrectAnserButton) const;

    View view;
};
