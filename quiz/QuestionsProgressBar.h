#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"

#include <vector>

/// A pin for each question of a NoLosing game. An index is a question's number, from 1.
class QuestionsProgressBar : public Manager<QuestionsProgressBar> {
public:
    struct View {
        std::vector<Image> pin_list;
        Sprite pin_default_sprite;
        Sprite pin_correct_sprite;
        Sprite pin_wrong_sprite;
        Sprite pin_current_sprite;
    };

    explicit QuestionsProgressBar(View view) : view(std::move(view)) {}

    void setActiveProgressBar(bool value) const;
    void Clear();
    void setCorrect(int index);
    /// Marks the pin and adds to the stored count of wrong answers.
    void setWrong(int index) const;
    /// Only marks the pin, for the mistake that loses a game: the end dialog counts that one.
    void markWrong(int index) const;

    /// Counted in every mode, whether the pins are shown or not.
    int all_correct_answers_in_game = 0;

private:
    void awake() override;
    void onGameLeft() { setActiveProgressBar(false); }

    bool hasPin(int index) const;
    void mark(int index, const Sprite& verdict) const;
    static Tween Punch(const Image& pin);

    View view;
};
