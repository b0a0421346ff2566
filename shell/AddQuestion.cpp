/*
 * Opens the question form, checks it and posts it. Sending goes on only when no field is too
 * short; the dialog is then cleared and closed without waiting for the post to finish.
 */
#include "shell/AddQuestion.h"

#include "foundation/AudioManager.h"
#include "platform/Forms.h"
#include "platform/Strings.h"

void AddQuestion::openAddQuestionDialog() const {
    AudioManager::Instance->playClick();
    view.addQuestionDialog.setActive(true);
}

void AddQuestion::send() {
    if (!checkWrongFields())
        sendQuestion();
}

void AddQuestion::clearForm() const {
    AudioManager::Instance->playClick();
    view.addQuestionDialog.setActive(false);
    for (const InputField& field : {view.question, view.a, view.b, view.c, view.d})
        field.setText("");
}

bool AddQuestion::checkWrongFields() {
    constexpr int shortestQuestion = 15;
    bool anyWrong = false;
    // Goes through the whole form instead of stopping at the first fault, so the player sees them
    // together. A question of length 14 fails and 15 passes; an answer needs 1.
    for (const InputField& field : {view.question, view.a, view.b, view.c, view.d}) {
        if (Strings::length(field.text()) < (field == view.question ? shortestQuestion : 1)) {
            startRoutine(errorBlink.blinkErrorForm(field));
            anyWrong = true;
        }
    }
    return anyWrong;
}

void AddQuestion::sendQuestion() const {
    // Read before clearForm() empties the inputs.
    const Url::Fields fields{{"entry.485259446", view.question.text()},
                             {"entry.1810497099", view.a.text()},
                             {"entry.1538564378", view.b.text()},
                             {"entry.1295028765", view.c.text()},
                             {"entry.1459078590", view.d.text()}};
    clearForm();
    Forms::get().submit("add_question", fields, {});
}
