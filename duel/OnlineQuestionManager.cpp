/*
 * Runs the cycle of rounds: each round's end leads to another question or, once the regular rounds
 * are played and the totals differ, to a closing pause that broadcasts the result. A question
 * comes from the local parser or from the master, and both take the same way to the screen: the
 * text and answers, a pause for reading, then the buttons and the clock. The pauses are routines
 * of this object, so one stop cancels whichever is under way.
 */
#include "duel/OnlineQuestionManager.h"

#include "duel/AnswersIconManager.h"
#include "duel/DuelRules.h"
#include "duel/GameClient.h"
#include "duel/OnlineAnswerButtonAnimator.h"
#include "duel/OnlineGameEvent.h"
#include "duel/OnlineGameManager.h"
#include "duel/Timer.h"
#include "foundation/LanguageManager.h"
#include "platform/engine/Random.h"
#include "quiz/AnswerFace.h"
#include "quiz/Parser.h"
#include "quiz/QuestionsManager.h"

#include <cmath>

namespace {

Routine pauseToResult(const char* result) {
    // Raised before the wait, so that the answers stay on screen and a departure or lost
    // connection in these 2.5 s cannot change the result.
    OnlineGameManager::Instance->setGameOver(true);
    co_await RealSeconds(2.5);
    AnswersIconManager::Instance->resetAll();
    Bus::broadcast(result);
}

} // namespace

void OnlineQuestionManager::awake() {
    Instance = this;
    listen(OnlineGameEvent::ONLINE_OPPONET_CONNECTED_ROOM, &OnlineQuestionManager::OpponentConected);
    listen(OnlineGameEvent::ONLINE_BOT_CONNECTED_ROOM, &OnlineQuestionManager::ReadyPopUp);
    listen(OnlineGameEvent::ONLINE_GAME_ROUND_IS_OVER, &OnlineQuestionManager::RoundIsOver);
}

void OnlineQuestionManager::resetUI() {
    stopCoroutine();
    view.question_text.setText(LanguageManager::Instance->GetTranslationText("online_game_rules"));
    view.ready_text.setText("");
    view.question_animator.play("question_show");
}

void OnlineQuestionManager::stopCoroutine() {
    stopAllRoutines();
    GameClient::Instance->StopOpponentTimeOut();
}

void OnlineQuestionManager::RoundIsOver() {
    const OnlineGameManager& duel = *OnlineGameManager::Instance;
    // A tie after the last regular round leads to one more question, again and again until the
    // totals differ.
    if (duel.getCurrentLevel() < DuelRules::rounds || duel.getPlayerScore() == duel.getOpponentScore())
        startRoutine(PauseToNextQuestion());
    else
        resultPause = startRoutine(duel.getPlayerScore() > duel.getOpponentScore() ? PauseToWin() : PauseToLose());
}

Routine OnlineQuestionManager::PauseToWin() const {
    return pauseToResult(OnlineGameEvent::ONLINE_GAME_WON);
}

Routine OnlineQuestionManager::PauseToLose() const {
    return pauseToResult(OnlineGameEvent::ONLINE_GAME_LOSE);
}

// The ready text comes at 2 s and the next question is called at 4 s. The answers start hiding at
// 2.3 s and take about 0.4 s, so they are gone in time.
Routine OnlineQuestionManager::PauseToNextQuestion() {
    co_await RealSeconds(2);
    ReadyPopUp();
    co_await RealSeconds(2);
    Bus::broadcast(OnlineGameEvent::ONLINE_GAME_NEXT_QUESTION);
}

void OnlineQuestionManager::ReadyPopUp() {
    const LanguageManager& language = *LanguageManager::Instance;
    // Counts finished rounds, so after 2 of them the text announces 3. Once the regular rounds are
    // played, the draw text replaces the number.
    const int played = OnlineGameManager::Instance->getCurrentLevel();
    view.ready_text.setText(language.FixArabic(played >= DuelRules::rounds
                                                   ? language.GetTableTranslationText("strings_online_draw")
                                                   : language.GetTableTranslationText("strings_online_getready") +
                                                         std::to_string(played + 1)));
    HideQuestion();
}

void OnlineQuestionManager::HideQuestion() const {
    // The first round is announced twice, and the rules must not flash up again in between.
    if (view.question_animator.state() != "question_hide")
        view.question_animator.play("question_hide");
}

// Rounds l * 1.49 up or down at random and adds 1: l = 1 gives 1.49 and so level 2 or 3, l = 4
// gives 5.96 and so 6 or 7, and l = 0 always gives 1.
int OnlineQuestionManager::getRandLevel(int l) {
    const double x = l * 1.49;
    return static_cast<int>(Random::range(0, 2) == 1 ? std::ceil(x) : std::floor(x)) + 1;
}

void OnlineQuestionManager::nextQuestionMaster() {
    Parser& parser = *Parser::Instance;
    parser.parseQuestion(getRandLevel(OnlineGameManager::Instance->getCurrentLevel()));
    const std::vector<std::string> answers = parser.getAnswers();
    correct_answer_index = parser.getCorrectIndex();
    showQuestion(parser.mQuestionText, answers);
}

// Expects the layout that getQAArray builds: the question, the four answers, then the correct
// index as decimal text. std::stoi throws if that last entry holds no number.
void OnlineQuestionManager::setQuestionToPeer(const DuelQuestion& question) {
    correct_answer_index = std::stoi(question.back());
    showQuestion(question.front(), {question.begin() + 1, question.end() - 1});
}

DuelQuestion OnlineQuestionManager::getQAArray() const {
    const auto& [a, b, c, d] = view.answers.buttons;
    // Uses the stored question instead of its label, whose text may have been shaped for display.
    return {questionOnScreen, a->GetText(), b->GetText(),
            c->GetText(),     d->GetText(), std::to_string(correct_answer_index)};
}

void OnlineQuestionManager::showQuestion(const std::string& question, const std::vector<std::string>& answers) {
    questionOnScreen = question;
    setLineSpacing();
    QuestionsManager::writeQuestion(view.question_text, question);
    view.answers.write(answers);
    view.question_animator.play("question_show");
    startRoutine(AdjustFontSize());
    Timer::Instance->Stop();
    startRoutine(QuestionReadPause());
}

void OnlineQuestionManager::setLineSpacing() const {
    view.question_text.setLineSpacing(QuestionsManager::lineSpacing());
}

// The buttons appear after 1 s, closed, and take about 0.4 s to come in. At 2 s the clock starts,
// and the buttons open last, so no answer can be tapped before the clock runs.
Routine OnlineQuestionManager::QuestionReadPause() const {
    OnlineAnswerButtonAnimator& buttons = *OnlineAnswerButtonAnimator::Instance;
    co_await RealSeconds(1);
    buttons.buttonInteractable(false);
    buttons.ShowButtonsOnline();
    co_await RealSeconds(1);
    Timer::Instance->Restart();
    Timer::Instance->Play();
    buttons.buttonInteractable(true);
}
