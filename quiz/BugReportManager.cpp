/*
 * Fills a form with the current question and its answers, sets a small sum, and submits the
 * player's comment once both inputs pass. showReportForm(true) draws the sum and stores its answer
 * in correct_math_answer, which IsValidInput compares later, so the form has to be opened before
 * send(). A passed check leads through ReportBug to the submission and closes the form; a failed
 * one leaves it open.
 */
#include "quiz/BugReportManager.h"

#include "foundation/AudioManager.h"
#include "foundation/Log.h"
#include "platform/Device.h"
#include "platform/Forms.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "platform/engine/Random.h"
#include "quiz/AnswerButtonAnimator.h"
#include "quiz/GameEvent.h"
#include "quiz/QuestionsManager.h"

#include <array>

namespace {

constexpr int shortestComment = 5;

struct Puzzle {
    const char* text;
    int answer;
};

// Division and multiplication rank equally and run from left to right, even where the sign is left
// out: 6:2(1+2) is 3*3 = 9, not 6:6 = 1.
constexpr std::array<Puzzle, 4> puzzles{{
    {"8:4(1+1)=", 4},
    {"6:2(1+2)=", 9},
    {"(2+2)8:2=", 16},
    {"8:4+2*2:(2+2)=", 3},
}};

void logOutcome(const TaskResult& result) {
    if (result.ok())
        PlatformLog::info("Feedback successfully sent");
    else
        Log::E("Failed to send feedback: " + result.error);
}

} // namespace

void BugReportManager::awake() {
    listen(GameEvent::GAME_LEFT, &BugReportManager::onGameLeft);
}

void BugReportManager::showReportForm(bool value) {
    AudioManager::Instance->playClick();
    view.bugReportView.setActive(value);
    if (!value)
        return;
    if (AnswerButtonAnimator::Instance)
        AnswerButtonAnimator::Instance->StopCorrectDialogButtonTimerAnimation();

    view.comment.setText("");
    view.math_answer.setText("");
    const std::vector<std::string> texts = QuestionsManager::Instance->getQAArray();
    const std::array labels{view.question, view.a, view.b, view.c, view.d};
    // The labels must stand in the order of getQAArray(): the question, then the four answers.
    // at() throws if fewer than five texts come back.
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i].setText(texts.at(i));

    const Puzzle& puzzle = puzzles.at(Random::range(0, static_cast<int>(puzzles.size())));
    view.math.setText(puzzle.text);
    correct_math_answer = puzzle.answer;
}

bool BugReportManager::IsValidInput() {
    // Both tests run before either result is used, so two bad fields blink together.
    const bool commented = Strings::length(view.comment.text()) >= shortestComment;
    // Compared as text: for an answer of 4, "04" does not pass.
    const bool solved = view.math_answer.text() == std::to_string(correct_math_answer);
    if (!commented)
        startRoutine(errorBlink.blinkErrorForm(view.comment));
    if (!solved)
        startRoutine(errorBlink.blinkErrorForm(view.math_answer));
    return commented && solved;
}

void BugReportManager::send() {
    if (!IsValidInput())
        return;
    AudioManager::Instance->playClick();
    ReportBug();
}

void BugReportManager::ReportBug() {
    const std::string message =
        "Application Build Version: " + Device::get().facts().appVersion + "\nUser Message: " + view.comment.text();
    Forms::get().submit("bug_report",
                        {{"entry.130215380", view.question.parsedText()},
                         {"entry.954729993", view.a.text()},
                         {"entry.164649381", view.b.text()},
                         {"entry.757466657", view.c.text()},
                         {"entry.790643405", view.d.text()},
                         {"entry.1821930228", message}},
                        logOutcome);
    // The form closes whatever the outcome, which logOutcome only writes to the log.
    showReportForm(false);
}
