/*
 * Fetches and shows the explanation of a question's correct answer. SaveQuestion fills the subject
 * and ResetExplainText readies the button; a tap then runs LoadExplainText, which starts
 * requestExplanation as a routine. The reply passes through explanationIn, and showExplanation
 * opens the dialog and charges the cost. Two loading flags decide whether a tap is ignored, shows
 * the text again or sends a request. SaveQuestion has to come before the request, whose body is
 * built from the subject.
 */
#include "quiz/AnswerExplainManager.h"

#include "foundation/FireBaseInit.h"
#include "foundation/LanguageManager.h"
#include "foundation/Log.h"
#include "foundation/Toast.h"
#include "foundation/ui/UIAnimation.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "platform/Deployment.h"
#include "platform/Strings.h"
#include "progression/CurrencyManager.h"
#include "progression/GemsManager.h"
#include "quiz/AnswerButtonAnimator.h"
#include "quiz/GameEvent.h"
#include "quiz/Parser.h"

#include <optional>

namespace {

constexpr float expectedSeconds = 3;
/// The answer is a few sentences; this also bounds what an error can put into the log.
constexpr std::size_t maxReplyBytes = 64 << 10;

/// The explanation ready for showing; nothing, and a line in the log, when the reply holds none.
std::optional<std::string> explanationIn(const Web::Response& response, const std::string& accessKey) {
    if (!response.ok()) {
        // A service may quote the key that it refuses.
        const std::string line = "Error loading explanation: " + response.error + "\nResponse: " + response.body;
        Log::E(accessKey.empty() ? line : Strings::replace(line, accessKey, "***"));
        return std::nullopt;
    }
    std::string error;
    const std::optional<Json> reply = Json::parse(response.body, &error);
    if (!reply) {
        Log::E("Error parsing OpenAI response: " + error);
        return std::nullopt;
    }
    const std::string& written = (*reply)["choices"][0]["text"].asString();
    std::string text = Explanation::CleanResponseText(Explanation::LimitToFourSentences(Strings::trim(written)));
    // Tested after cleaning, so a reply that cleaning leaves blank counts as no explanation and is
    // not charged.
    if (Strings::isBlank(text)) {
        Log::E("No choices in OpenAI response");
        return std::nullopt;
    }
    return text;
}

} // namespace

void AnswerExplainManager::awake() {
    Instance = this;
    listen(GameEvent::GAME_LEFT, &AnswerExplainManager::onGameLeft);
}

void AnswerExplainManager::onGameLeft() {
    StopLoad();
    view.answerExplainDialog.setActive(false);
}

void AnswerExplainManager::SaveQuestion() {
    const Parser& bank = *Parser::Instance;
    // Skips the first two entries, so mAnswerTexts must hold at least two; of five entries, the
    // last three are shuffled and joined.
    std::vector<std::string> incorrect(bank.mAnswerTexts.begin() + 2, bank.mAnswerTexts.end());
    subject = {.question = bank.mQuestionText,
               .correctAnswer = bank.correctAnsw,
               .incorrectAnswers = Strings::join(Parser::ShuffleList(incorrect), " ; ")};
}

void AnswerExplainManager::ResetExplainText() {
    // Makes the next tap ask anew instead of showing the previous question's text.
    isLoadingComplete = false;
    view.explainText.setText("");
    if (FireBaseInit::Instance)
        DialogExplainButtonInteractable(FireBaseInit::Instance->ExplanationDialog);
    emptyIndicator();
    view.explain_timer_image_filled.setActive(true);
    view.explain_button_text.setText(LanguageManager::Instance->GetTranslationText("explanation_button_text_1") +
                                     "  <sprite=0>" + std::to_string(explain_cost));
}

void AnswerExplainManager::LoadExplainText() {
    if (isLoadingProcessStarted)
        return;
    // Comes before the gem check, so reading the text again costs nothing, even with no gems left.
    if (isLoadingComplete)
        return ShowAnswerExplainDialog();
    // With a cost of 1, a count of 0 opens the gem shop and no request goes out.
    if (CurrencyManager::Instance && CurrencyManager::Instance->gemsCount < explain_cost)
        return GemsManager::Instance->OpenGemsShopDialog();

    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent("explanation_button_click");
    view.explain_timer_image_filled.setActive(true);
    AnswerButtonAnimator::Instance->StopCorrectDialogButtonTimerAnimation();
    loading = startRoutine(requestExplanation());
}

Routine AnswerExplainManager::requestExplanation() {
    isLoadingProcessStarted = true;
    // Copied because it is needed again after the wait, to mask it in the log.
    const std::string accessKey = FireBaseInit::Instance->ExplanationConfig;
    const std::string& language = LanguageManager::Instance->GetCurrentLanguage().language_display_name;
    // The bar runs on a fixed estimate of 3 seconds, not on real progress; a slower reply finds it
    // already full.
    Tweens::fill(view.explain_timer_image_filled, 1, expectedSeconds).ease(Ease::Linear);

    const Answer<Web::Response> answer;
    request =
        Web::get().send({.url = Deployment::get().text("completion.url") + "/v1/completions",
                         .method = "POST",
                         .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + accessKey}},
                         .body = Explanation::requestBody(subject, language),
                         .maxResponseBytes = maxReplyBytes},
                        answer.callback());
    // StopLoad can end the routine during this wait; then nothing below runs, and no gem is spent.
    const Web::Response response = co_await answer;

    if (const std::optional<std::string> text = explanationIn(response, accessKey)) {
        showExplanation(*text);
    } else {
        Toast::Instance->ShowAndroidToastMessage("Connection error. Try again later.");
        DistableButton();
    }
    // Set after a failure too. The button has just been disabled in that case, which keeps a tap
    // from opening a dialog without text.
    isLoadingComplete = true;
    isLoadingProcessStarted = false;
    co_await Seconds(0.1);
    view.explain_timer_image_filled.setActive(false);
}

// The only place that spends gems. Later showings go straight to ShowAnswerExplainDialog and
// bypass it.
void AnswerExplainManager::showExplanation(const std::string& text) const {
    view.explainText.setText(LanguageManager::Instance->FixArabianIfNeed(text));
    view.explainScroller.scrollToTop();
    ShowAnswerExplainDialog();
    if (CurrencyManager::Instance)
        GemsManager::Instance->UseGems(explain_cost, "explanation");
    view.explain_button_text.setText(LanguageManager::Instance->GetTranslationText("explanation_button_text_2"));
}

void AnswerExplainManager::StopLoad() {
    loading.stop();
    // The stopped routine no longer reaches its own reset of this flag; left set, it would make
    // LoadExplainText ignore each later tap. The old value tells whether there is a request to
    // cancel.
    if (std::exchange(isLoadingProcessStarted, false))
        Web::get().cancel(request);
    emptyIndicator();
}

void AnswerExplainManager::ShowAnswerExplainDialog() const {
    view.answerExplainDialog.component<UIDialogAnimator>()->Show();
    DialogExplainButtonInteractable(true);
    emptyIndicator();
    view.explain_timer_image_filled.setActive(false);
}

void AnswerExplainManager::HideAnswerExplainDialog() const {
    view.answerExplainDialog.component<UIDialogAnimator>()->Hide();
    emptyIndicator();
}

void AnswerExplainManager::DialogExplainButtonInteractable(bool value) const {
    view.explainButton.setInteractable(value);
    const Color tint{.a = value ? 1 : 0.4f};
    view.explain_quetion_mark_image.setColor(tint);
    view.explain_button_text.setColor(tint);
    auto& attention = *view.explainButton.component<UIAnimation>();
    attention.autoStartAnimation = value;
    if (!value && view.explainButton.activeInHierarchy())
        attention.StopAnimation();
}

void AnswerExplainManager::emptyIndicator() const {
    // A fill still running would overwrite the zero set below.
    Tweens::kill(view.explain_timer_image_filled);
    view.explain_timer_image_filled.setFillAmount(0);
}
