#pragma once

#include "foundation/ui/ErrorBlink.h"
#include "platform/engine/Component.h"

/// The form on which a player proposes a question. It sits outside its dialog, which is off while a post is under way.
class AddQuestion : public Component {
public:
    struct View {
        InputField question;
        InputField a;
        InputField b;
        InputField c;
        InputField d;
        Node addQuestionDialog;
    };

    explicit AddQuestion(View view) : view(std::move(view)) {}

    void openAddQuestionDialog() const;
    void send();
    void clearForm() const;

private:
    /// Blinks the fields that are not filled in well enough, and says whether there were any.
    bool checkWrongFields();
    void sendQuestion() const;

    View view;
    ErrorBlink errorBlink;
};
