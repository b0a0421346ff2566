/*
 * Runs the question part of a game: on game start, next level or question change, nextQuestion
 * makes sure that Parser holds a question, has it shuffle the answers and writes everything on the
 * screen. ParseQuestion picks the bank by game mode, difficulty, chosen category and level. It can
 * also run ahead of time for a preview, and isNextQuestionParsed then keeps nextQuestion from
 * drawing a second one. The drawn question lives in Parser, so nothing else may draw there between
 * the preview and the change.
 */
#include "quiz/QuestionsManager.h"

#include "foundation/FireBaseInit.h"
#include "foundation/LanguageManager.h"
#include "foundation/PrefsController.h"
#include "foundation/SettingsManager.h"
#include "platform/Strings.h"
#include "quiz/AnswerFace.h"
#include "quiz/GameDialogManager.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "quiz/GameTimer.h"
#include "quiz/LevelMapping.h"
#include "quiz/Parser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int lastGameWithEasyQuestions = 25;
constexpr Text::Margins roomForTimer{.top = 120, .bottom = 125};

int gamesPlayed() {
    return PrefsController::getStastisticValue(PrefsOptions::GAMES_PLAYED);
}

bool IsNeedToParseEasyQuestions() {
    // While a launch question waits, the easy bank steps aside, because parseQuestion is the
    // method that takes it.
    if (Parser::Instance->isCallback || !FireBaseInit::Instance->EasyQuestions || !Parser::Instance->IsEasyDBLoad())
        return false;
    // Parser stores -1 once the easy list has been gone through.
    if (gamesPlayed() > lastGameWithEasyQuestions || PrefsController::getNewEasyQuestionsCount() == -1)
        return false;
    return GameManager::Instance->current_lvl <=
           LevelMapping::lastEasyLevel(SettingsManager::Instance->GetGameDifficulty());
}

LevelMapping::Limits LoadSimplificationLimits() {
    const auto& remote = FireBaseInit::Instance->SimplificationLimitsList;
    // A remote list counts only with exactly four values; otherwise the defaults of LevelMapping
    // apply as a whole.
    return remote.size() == 4 ? LevelMapping::Limits{remote[0], remote[1], remote[2], remote[3]}
                              : LevelMapping::Limits{};
}

int percentCorrect() {
    // A newcomer's few answers say little, so their first games are played at a set rate.
    const auto& newcomer = FireBaseInit::Instance->DefaultSimplificationConfig;
    // The pair is a number of games and a percentage: with {5, 70} the rate is 70 up to and
    // including 5 counted games, and after that it comes from the player's own answers.
    if (newcomer.size() >= 2 && gamesPlayed() <= newcomer[0])
        return newcomer[1];
    return LevelMapping::CalculatePercentCorrectAnswers(
        PrefsController::getStastisticValue(PrefsOptions::CORRECT_ANSWERS_COUNT),
        PrefsController::getStastisticValue(PrefsOptions::WRONG_ANSWERS_COUNT));
}

int SimplificationLevelIfNeed() {
    const int level = GameManager::Instance->current_lvl;
    if (!FireBaseInit::Instance->QuestionsSimplification)
        return level;
    return LevelMapping::GetMappedSimplifiedLevel(level, SettingsManager::Instance->GetGameDifficulty(),
                                                  percentCorrect(), LoadSimplificationLimits());
}

std::string withoutTags(std::string text) {
    // After an erase the search resumes at the same place, where the following text has moved up:
    // "a<b>c</b>" becomes "ac". A "<" that is never closed stays, with everything behind it.
    for (auto open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
        const auto close = text.find('>', open);
        if (close == std::string::npos)
            break;
        text.erase(open, close - open + 1);
    }
    return text;
}

std::string hexDigits(Color color) {
    // Clamped so that each channel gives exactly two digits: 0.5 becomes 128, written as 80. Eight
    // digits and the closing zero fill the buffer.
    const auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); };
    char digits[9];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return digits;
}

void offerLifelineHint() {
    if (GameManager::Instance->current_lvl > 1 && FireBaseInit::Instance->EnableUseLifelinePopup &&
        PrefsController::ifUseLifelineDialogCanShow()) {
        PrefsController::setUseLifelineDialogShown();
        GameDialogManager::Instance->ShowUseLifelineDialog(true);
    }
}

} // namespace

void QuestionsManager::awake() {
    Instance = this;
    listen(GameEvent::GAME_START, &QuestionsManager::OnGameStarted);
    listen(GameEvent::GAME_NEXT_LEVEL, &QuestionsManager::OnNextLevel);
    listen(GameEvent::GAME_CHANGE_QUESTION, &QuestionsManager::OnNextLevel);
    listen(GameEvent::GAME_LEFT, &QuestionsManager::onGameLeft);
}

void QuestionsManager::OnGameStarted() {
    view.question_animator.setSpeed(SettingsManager::Instance->GameAnimationsSpeed);
    all_answered_questions_in_game = 0;
    // A question drawn ahead during an earlier game must not open this one.
    isNextQuestionParsed = false;
    nextQuestion();
}

void QuestionsManager::OnNextLevel() {
    if (SettingsManager::Instance->GameWithTimer && GameTimer::Instance)
        GameTimer::Instance->Reset();
    nextQuestion();
}

void QuestionsManager::onGameLeft() {
    stopAllRoutines();
    view.question_animator.play("hidden");
}

void QuestionsManager::HideQuestion() const {
    view.question_animator.play("question_hide");
}

void QuestionsManager::nextQuestion() {
    PrefsController::increaseStastistic(PrefsOptions::QUESTION_COUNT);
    view.question_text.setMargins(SettingsManager::Instance->GameWithTimer ? roomForTimer : Text::Margins{});
    ++all_answered_questions_in_game;
    // An event's next question follows from its progress, which has moved on since any draw in advance.
    if (!isNextQuestionParsed || GameManager::Instance->CURRENT_GAME_MODE == GAME_MODE::Event)
        ParseQuestion();
    isNextQuestionParsed = false;

    if (!view.question_text.activeSelf()) {
        view.question_text.setActive(true);
        view.question_text_with_image_go.setActive(false);
    }
    // getAnswers comes first, since it shuffles the answers and works out the index read on the
    // next line. It must run once for a question: another call would shuffle anew, and the index
    // would no longer match the buttons.
    const std::vector<std::string> answers = Parser::Instance->getAnswers();
    correct_answer_index = Parser::Instance->getCorrectIndex();
    view.AnswerDialogCorrectAnswersText.setText(
        LanguageManager::Instance->FixArabianIfNeed(answers.at(correct_answer_index)));
    view.question_text.setLineSpacing(lineSpacing());
    writeQuestion(view.question_text, Parser::Instance->mQuestionText, categoryHeading());
    view.answers.write(answers);
    // Copied after writeQuestion, so that it holds the finished text with its heading and language
    // shaping.
    view.question_text_with_image.setText(view.question_text.text());

    view.question_animator.play("question_show_single");
    startRoutine(AdjustFontSize());
    offerLifelineHint();
    // A choice is good for one question. It is cleared this late because ParseQuestion and
    // categoryHeading need it above.
    current_category_for_question.reset();
}

std::string QuestionsManager::categoryHeading() const {
    if (!current_category_for_question)
        return {};
    // Not shaped here: the heading is shaped together with the question.
    return "<color=#" + hexDigits(view.category_color) + "><size=45>" +
           LanguageManager::Instance->GetTableTranslationText(current_category_for_question->name) +
           ":</size></color><br>";
}

void QuestionsManager::ParseQuestion() {
    Parser& parser = *Parser::Instance;
    const SettingsManager& settings = *SettingsManager::Instance;
    // Read before the draw, because taking the launch question clears isCallback.
    EnableAnswersAutoSizing(parser.isCallback);

    // The order of the branches is their priority. Only the last one adapts the level to the
    // player's results.
    if (GameManager::Instance->CURRENT_GAME_MODE == GAME_MODE::Event)
        parser.ParseEventQuestion();
    else if (settings.GetGameDifficulty() == GAME_DIFFICULTY::Kids)
        parser.parseKidsQuestion();
    else if (settings.IsGemCurrencyEnabled() && parser.IsCategoryDBLoad() && current_category_for_question)
        parser.parseCategoryQuestion(GameManager::Instance->current_lvl, *current_category_for_question);
    else if (IsNeedToParseEasyQuestions())
        parser.parseEasyQuestion();
    else
        parser.parseQuestion(SimplificationLevelIfNeed());

    view.question_text.setLineSpacing(lineSpacing());
    writeQuestion(view.wrong_anwer_question_preview_text, parser.mQuestionText);
    isNextQuestionParsed = true;
}

Routine QuestionsManager::AdjustFontSize() const {
    if (!Parser::Instance->isCallback)
        co_await view.answers.fitFontSize();
}

void QuestionsManager::EnableAnswersAutoSizing(bool value) const {
    for (const AnswerFace* button : view.answers.buttons)
        button->GetCurrentTextField().setAutoSize(value);
}

std::vector<std::string> QuestionsManager::getQAArray() const {
    std::vector<std::string> texts{view.question_text.parsedText()};
    for (const AnswerFace* button : view.answers.buttons)
        texts.push_back(LanguageManager::Instance->FixArabianIfNeed(button->GetText()));
    return texts;
}

float QuestionsManager::lineSpacing() {
    return PrefsController::getLocalization() == "Korean" ? 20 : 0;
}

void QuestionsManager::writeQuestion(const Text& label, const std::string& question, const std::string& heading) {
    // Sized by the question alone; the heading brings its own size tag.
    label.setFontSizeMax(GetFontSizeForText(question));
    if (LanguageManager::Instance->IsArabian())
        LanguageManager::Instance->FixQuestionText(label, heading + question);
    else
        label.setText(heading + question);
}

// Returns at the first pair of neighbouring words with a length of 8 or more each: "Greatest
// composer" (8 and 8) gives 60, "international championship" (13 and 12) gives 55. A short word in
// between breaks the pair. Tags are removed first, so that their names do not count as words.
float QuestionsManager::GetFontSizeForText(std::string_view text) {
    constexpr std::string_view separators = " \t\n\r,.!?;:-()\"'/\\";
    const std::string bare = withoutTags(std::string(text));
    int previous = 0;
    for (auto begin = bare.find_first_not_of(separators); begin != std::string::npos;) {
        // For the last word `end` is npos: substr then takes the rest, and the search below finds
        // nothing, which ends the loop.
        const auto end = bare.find_first_of(separators, begin);
        const int length = Strings::length(std::string_view(bare).substr(begin, end - begin));
        if (previous >= 8 && length >= 8)
            return previous > 10 || length > 10 ? 55 : 60;
        previous = length;
        begin = bare.find_first_not_of(separators, end);
    }
    return 70;
}
