/*
 * Connects the menu's support notice, rating, feedback and question dialogs to their handlers, and
 * sets up the share sheet. The first three are driven by the MainMenuManager already on
 * "managers", so that component must be added before menuDialogs runs. The question form and the
 * share sheet get components of their own here.
 */
#include "app/wiring/Wiring.h"
#include "platform/desktop/ClipboardShareSheet.h"
#include "shell/AddQuestion.h"
#include "shell/MainMenuManager.h"

void Wiring::menuDialogs(Scene& scene) {
    auto& menu = scene.component<MainMenuManager>("managers");
    for (const char* name : {"unsupported", "rate", "feedback"})
        animateDialog(scene, name);

    scene.button("unsupported.close").onClick([&] { menu.ClosenoLongerSupportDialog(); });
    scene.button("unsupported.open").onClick([&] { menu.OpenNoLongerSupportDialogURL(); });

    // Button names count from 1, and that number goes to starsClick unchanged: the third button
    // passes 3. `stars` is captured by copy because the loop variable changes and then ends before
    // a click.
    for (int stars = 1; stars <= 5; ++stars) {
        const Button star = scene.button("rate.star." + std::to_string(stars));
        // Each lit star starts at scale 0, so the rating opens with none showing.
        star.child("lit").setScale(0);
        star.onClick([&menu, stars] { menu.starsClick(stars); });
    }
    scene.button("rate.continue").onClick([&] { menu.ReviewDailogContinueButtonClick(); });
    scene.button("rate.close").onClick([&] { menu.RateAppDialogMainExit(); });
    scene.button("feedback.send").onClick([&] { menu.SendFeedback(); });
    scene.button("feedback.close").onClick([&] { menu.RateAppDialogFeedBackClose(); });

    const AddQuestion::View fields{
        .question = scene.inputField("add_question.question"),
        .a = scene.inputField("add_question.a"),
        .b = scene.inputField("add_question.b"),
        .c = scene.inputField("add_question.c"),
        .d = scene.inputField("add_question.d"),
        .addQuestionDialog = scene.node("add_question"),
    };
    auto& form = scene.add<AddQuestion>("managers", fields);
    scene.button("menu.add_question").onClick([&] { form.openAddQuestionDialog(); });
    scene.button("add_question.send").onClick([&] { form.send(); });
    scene.button("add_question.close").onClick([&] { form.clearForm(); });

    // The sheet receives its buttons through the view, so no click handlers are attached here.
    const desktop::ClipboardShareSheet::View sheet{
        .sheet = scene.node("share"),
        .picture = scene.image("share.picture"),
        .text = scene.text("share.text"),
        .copyText = scene.button("share.copy_text"),
        .copyPicture = scene.button("share.copy_picture"),
        .close = scene.button("share.close"),
    };
    scene.add<desktop::ClipboardShareSheet>("managers", sheet);
}
