/*
 * Wires what the player meets after answering: the result panel, the explanation of the answer and
 * the form to report a mistake. Each part collects its scene nodes in a View, adds a component
 * with it, and connects buttons to that component's methods. The names passed to the scene must
 * match those in the scene itself. The click handlers keep references to the components, so these
 * have to live as long as the buttons can be clicked.
 */
#include "app/wiring/Wiring.h"
#include "foundation/ui/UIAnimation.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "quiz/AfterAnswerDialog.h"
#include "quiz/AnswerExplainManager.h"
#include "quiz/BugReportManager.h"

namespace {

// The explanation has its own dialog, but its opening button sits on the result panel. That button
// also shows the progress image, the label and the icon that the manager is given.
void explanation(Scene& scene) {
    Wiring::animateDialog(scene, "explanation");
    // A faint beat that draws the eye to the button: the scale factor 1.04 makes it 4 percent
    // larger, and the first beat waits for the initial delay of 0.8.
    const UIAnimation::View attention{
        .animationType = UIAnimation::AnimationType::Heartbeat,
        .heartbeatSettings = {.scaleFactor = 1.04f, .interval = 2},
        .initialDelaySettings = {.initialDelay = 0.8f},
    };
    scene.add<UIAnimation>("after_answer.explain", attention);
    const AnswerExplainManager::View view{
        .answerExplainDialog = scene.node("explanation"),
        .explainButton = scene.button("after_answer.explain"),
        .explainText = scene.text("explanation.text"),
        .explainScroller = scene.scrollView("explanation.scroller"),
        .explain_timer_image_filled = scene.image("after_answer.explain.progress"),
        .explain_button_text = scene.text("after_answer.explain.label"),
        .explain_quetion_mark_image = scene.image("after_answer.explain.icon"),
    };
    auto& explainer = scene.add<AnswerExplainManager>("managers", view);
    scene.button("after_answer.explain").onClick([&explainer] { explainer.LoadExplainText(); });
    scene.button("explanation.ok").onClick([&explainer] { explainer.HideAnswerExplainDialog(); });
}

// One form serves two openers, the result panel and the end screen. The same method opens and
// closes it, told apart by its argument.
void bugReport(Scene& scene) {
    const BugReportManager::View view{
        .question = scene.text("bug_report.question"),
        .a = scene.text("bug_report.answer.0"),
        .b = scene.text("bug_report.answer.1"),
        .c = scene.text("bug_report.answer.2"),
        .d = scene.text("bug_report.answer.3"),
        .math = scene.text("bug_report.puzzle"),
        .comment = scene.inputField("bug_report.comment"),
        .math_answer = scene.inputField("bug_report.result"),
        .bugReportView = scene.node("bug_report"),
    };
    auto& form = scene.add<BugReportManager>("managers", view);
    for (const char* opener : {"after_answer.report", "end.mistake"})
        scene.button(opener).onClick([&form] { form.showReportForm(true); });
    scene.button("bug_report.close").onClick([&form] { form.showReportForm(false); });
    scene.button("bug_report.send").onClick([&form] { form.send(); });
    // Submitting the result field sends the form just as the send button does, so both ways must
    // keep calling the same method.
    view.math_answer.onSubmit([&form] { form.send(); });
}

} // namespace

void Wiring::afterAnswer(Scene& scene) {
    // Spelled out here instead of calling animateDialog, because this panel slides in from the
    // bottom and out the same way, over a distance of 480, where the other dialogs keep the
    // animator's defaults.
    const UIDialogAnimator::View slide{
        .targetTransform = scene.node("after_answer.panel"),
        .backgroundImage = scene.graphic("after_answer.backdrop"),
        .showAnimationType = UIDialogAnimator::AnimationType::SlideFromBottom,
        .hideAnimationType = UIDialogAnimator::AnimationType::SlideFromBottom,
        .showDuration = 0.4f,
        .slideDistance = 480,
    };
    scene.add<UIDialogAnimator>("after_answer", slide);
    // The ladder button belongs to the game screen and not to this panel, yet the dialog is given
    // it too.
    const AfterAnswerDialog::View view{
        .correctAnswerDialog = scene.node("after_answer"),
        .correctAnswerDialogContinueButtonImageTimer = scene.image("after_answer.continue.countdown"),
        .likeQuestionButton = scene.button("after_answer.like"),
        .disLikeQuestionButton = scene.button("after_answer.dislike"),
        .moneyTreeButton = scene.button("game.ladder"),
    };
    // The reference names the component in the scene, not a local of this function, so the
    // handlers may keep it after the function returns.
    auto& dialog = scene.add<AfterAnswerDialog>("managers", view);
    scene.button("after_answer.continue").onClick([&dialog] { dialog.continueClick(); });
    view.likeQuestionButton.onClick([&dialog] { dialog.LikeQuestion(); });
    view.disLikeQuestionButton.onClick([&dialog] { dialog.DisLikeQuestion(); });

    explanation(scene);
    bugReport(scene);
}
