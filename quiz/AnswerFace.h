#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <string>

/// What the answer buttons of a game and of a duel share: a letter and a text, laid out from the left or the right.
class AnswerFace : public Component {
public:
    struct View {
        Button btn;
        std::string game_label_button;
        Text label;
        Text textView;
        Text textView_Arab;
        Node LTR_Label;
        Node LTR_Answer_Text;
        Node RTL_Label;
        Node RTL_Answer_Text;
    };

    explicit AnswerFace(View view) : face(std::move(view)) {}

    void SetText(const std::string& answer);
    void SetArabicText(const std::string& answer);
    void SetArabicAnswer(bool value) const;
    /// The answer as it was given, not shaped.
    const std::string& GetText() const { return answerText; }
    const std::string& GetLabel() const { return face.game_label_button; }
    const Text& GetCurrentTextField() const;

    void SetInteractable(bool value) const { face.btn.setInteractable(value); }
    void PlayTick() const;

protected:
    View face;

private:
    void keep(const std::string& answer);

    std::string answerText;
};
