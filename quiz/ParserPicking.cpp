/*
 * Picks the next question from one of several banks and leaves it in mQuestionText and
 * mAnswerTexts, with the right answer in slot 1. Positions in the banks are kept through
 * PrefsController, and pickMain is the usual fallback when a special bank has nothing to give.
 * getAnswers then shuffles a copy of the answers and works out correct_index, so it must run after
 * a pick. A question from a notification waits in callBackQuestion until parseQuestion takes it,
 * ahead of the banks.
 */
#include "quiz/Parser.h"

#include "foundation/FireBaseInit.h"
#include "foundation/Log.h"
#include "foundation/PrefsController.h"
#include "platform/Calendar.h"
#include "platform/Strings.h"
#include "platform/engine/Random.h"
#include "progression/EventsManager.h"
#include "quiz/Category.h"
#include "quiz/GameEvent.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

/// The stored count of a bank that is asked once through and has been.
constexpr int usedUp = -1;

/// Both ends included.
int draw(int first, int last) {
    return Random::range(first, last + 1);
}

int sizeOf(const auto& list) {
    return static_cast<int>(list.size());
}

bool isInside(int index, const auto& list) {
    return index >= 0 && index < sizeOf(list);
}

int insideOrFirst(int index, const auto& list) {
    return isInside(index, list) ? index : 0;
}

/// Fisher-Yates from the end.
void shuffle(auto& list, auto drawUpTo) {
    // `drawUpTo(last)` must return 0 to `last`, both included, so that an element can also stay
    // where it is.
    for (int last = sizeOf(list) - 1; last > 0; --last)
        std::swap(list[last], list[drawUpTo(last)]);
}

/// The question and its four answers, or nothing when `data` is something else.
std::optional<std::vector<std::string>> readLaunchQuestion(const std::string& data) {
    std::vector<std::string> pieces = Strings::split(data, "@");
    if (pieces.back().empty())
        pieces.pop_back();
    if (pieces.size() != 5 || std::ranges::any_of(pieces, Strings::isBlank))
        return std::nullopt;
    return pieces;
}

} // namespace

std::vector<int>& Parser::ShuffleArray(std::vector<int>& array) {
    std::mt19937 generator(Random::nextSeed());
    shuffle(array, [&](int last) { return std::uniform_int_distribution(0, last)(generator); });
    return array;
}

std::vector<std::string>& Parser::ShuffleList(std::vector<std::string>& list) {
    shuffle(list, [](int last) { return draw(0, last); });
    return list;
}

std::vector<int> Parser::shuffledOrder(const Questions& list) {
    std::vector<int> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    ShuffleArray(order);
    return order;
}

void Parser::fill(const Question& question) {
    mQuestionText = question.q;
    // Slot 0 is a filler, so that `c`, which runs from 1 to 4, is itself the index. With c = 3 the
    // swap puts a3 in slot 1 and a1 in slot 3; getAnswers relies on the right answer being in slot
    // 1.
    mAnswerTexts = {"", question.a1, question.a2, question.a3, question.a4};
    std::swap(mAnswerTexts[1], mAnswerTexts[question.c]);
    correctAnsw = mAnswerTexts[1];
}

void Parser::fill(const Questions& list, int index) {
    question_id = index;
    fill(list[index]);
}

void Parser::parseQuestion(int lvl) {
    if (isCallback)
        return takeNotificationQuestion();

    lvl = std::max(lvl, 1);
    const bool offersNew = FireBaseInit::Instance && FireBaseInit::Instance->NewQuestions && IsNewDBLoad() && lvl >= 3;
    // One draw in six tries the new questions. When pickNew finds none left for the level's group,
    // the choice simply goes on below.
    if (offersNew && draw(0, 5) == 3 && pickNew(lvl))
        return;
    if (IsGoodDBLoad() && draw(0, 1) == 1)
        pickBest(lvl);
    else
        pickMain(lvl);
}

// Walks the list counting only questions of the level's group: with 2 shown, the third of the
// group is taken and 3 is stored. When the walk runs out, usedUp is stored and later calls for
// that group return at once.
bool Parser::pickNew(int level) {
    const int group = level <= 7 ? 1 : level <= 12 ? 2 : 3;
    const int stored = PrefsController::getNewQuestionsShown(group);
    if (stored == usedUp)
        return false;

    const int shown = std::max(stored, 0);
    int position = 0;
    for (const Question& question : new_question_list) {
        if (question.d == group && position++ == shown) {
            question_id = shown;
            PrefsController::setNewQuestionsCount(group, shown + 1);
            fill(question);
            return true;
        }
    }
    PrefsController::setNewQuestionsCount(group, usedUp);
    return false;
}

int Parser::listIndexOf(int level) {
    // The result is a zero-based index: level 5 gives 4, anything below 1 gives 0, and a level
    // above levelCount gets a random list from 6 to 12.
    return (level > levelCount ? draw(7, 13) : std::max(level, 1)) - 1;
}

// Of two that are equally near, the easier one.
std::optional<int> Parser::nearestFilledList(int list) const {
    // Distance 0 is the list itself, and each further step tries the lower index first: from 4 the
    // order is 4, 3, 5, 2, 6.
    for (int distance = 0; distance < levelCount; ++distance)
        for (const int candidate : {list - distance, list + distance})
            if (isInside(candidate, questions_db) && !questions_db[candidate].empty())
                return candidate;
    return std::nullopt;
}

void Parser::pickBest(int level) {
    const int list = listIndexOf(level);
    if (const Questions& best = good_questions_by_level[list]; !best.empty()) {
        const int index = insideOrFirst(PrefsController::getBestQuestionsIndex(list), best);
        PrefsController::SaveToBestQuestionsArray(list, index + 1);
        fill(best, index);
    } else if (ensureQuestions()) {
        // The dereference relies on ensureQuestions having returned true. This pick is random and
        // leaves the main rotation where it was.
        const Questions& main = questions_db[*nearestFilledList(list)];
        fill(main, draw(0, sizeOf(main) - 1));
    }
}

void Parser::pickMain(int level) {
    if (!ensureQuestions())
        return;
    const int list = *nearestFilledList(listIndexOf(level));
    fill(questions_db[list], advanceMainRotation(list));
}

int Parser::advanceMainRotation(int list) const {
    const Questions& questions = questions_db[list];
    const int cursor = insideOrFirst(PrefsController::getAllQuestionsIndex(list), questions);
    // The wrapped cursor is stored before the random index is asked for, and the advanced one only
    // afterwards. A cursor past the end, say 40 in a list of 40, starts again from 0.
    PrefsController::SaveToAllQuestionsArrayIndexes(list, cursor);
    const int index = insideOrFirst(PrefsController::getQuestionNextRandomIndex(list), questions);
    PrefsController::SaveToAllQuestionsArrayIndexes(list, cursor + 1);
    return index;
}

void Parser::parseCategoryQuestion(int lvl, const Category& category) {
    parseCategoryQuestion(category.id, lvl);
}

// The category comes first and the level second, the reverse of the overload above. Both are plain
// ints here, so the compiler does not notice a swap.
void Parser::parseCategoryQuestion(int categoryIndex, int curent_game_level) {
    if (categoryIndex < 0 || categoryIndex >= categoryCount) {
        Log::E("Invalid category index: " + std::to_string(categoryIndex));
        return pickMain(1);
    }

    const int wanted = curent_game_level <= 4 ? 0 : curent_game_level <= 9 ? 1 : 2;
    // The fitting difficulty comes first, then the rest from the easiest up: level 12 tries 2, 0,
    // 1, 2.
    for (const int difficulty : {wanted, 0, 1, 2})
        if (category_question_lists && !(*category_question_lists)[categoryIndex][difficulty].empty())
            return pickFromCategory(categoryIndex, difficulty);

    Log::W("Category " + std::to_string(categoryIndex + 1) + " has no questions");
    pickMain(1);
}

void Parser::pickFromCategory(int category, int difficulty) {
    const Questions& list = (*category_question_lists)[category][difficulty];
    std::vector<int> order = PrefsController::getCategoryQuestionsRandomArray(category, difficulty);
    int cursor = PrefsController::getCategoryQuestionsIndex(category, difficulty);

    // This has to be tested before the cursor is wrapped, or the old order would be played again
    // from 0 instead of being shuffled anew.
    const bool finished = cursor >= sizeOf(list);
    cursor = insideOrFirst(cursor, order);
    if (finished || order.empty() || !isInside(order[cursor], list)) {
        order = shuffledOrder(list);
        PrefsController::SaveToCategoryQuestionsRandomArray(category, difficulty, order);
        cursor = 0;
    }
    PrefsController::setCategoryQuestionsIndex(category, difficulty, cursor + 1);
    fill(list, order[cursor]);
}

void Parser::parseEasyQuestion() {
    const Questions& list = new_easy_question_list;
    if (list.empty())
        return pickMain(1);

    const int stored = PrefsController::getNewEasyQuestionsCount();
    const int used = std::max(stored, 0);
    if (stored != usedUp && used < sizeOf(list) - 1) {
        PrefsController::setNewEasyQuestionsCount(used + 1);
        fill(list, used);
    } else {
        // Not one of the last five, which the player has just seen.
        PrefsController::setNewEasyQuestionsCount(usedUp);
        fill(list, draw(0, sizeOf(list) - 6));
    }
}

void Parser::parseKidsQuestion() {
    const Questions& list = kids_question_list;
    if (list.empty())
        return pickMain(draw(1, 6));

    std::vector<int> order = PrefsController::getKidsQuestionsRandomArray();
    int cursor = std::max(PrefsController::getKidsQuestionsIndex(), 0);
    if (order.size() != list.size() || cursor >= sizeOf(order)) {
        order = shuffledOrder(list);
        PrefsController::saveKidsQuestionsRandomArray(order);
        cursor = 0;
    }
    PrefsController::setKidsQuestionsIndex(cursor + 1);
    fill(list, insideOrFirst(order[cursor], list));
}

void Parser::ParseEventQuestion() {
    const Event* event = EventsManager::Instance ? EventsManager::Instance->current_play_event : nullptr;
    if (event && !event->eventQuestions.empty()) {
        const std::vector<EventQuestion>& list = event->eventQuestions;
        const int progress = event->GetProgress();
        // Progress is the index of the next question; when it lies outside the list a random one
        // is taken. Event questions are filled with c = 1, so their a1 counts as the right answer.
        const EventQuestion& next = list[isInside(progress, list) ? progress : draw(0, sizeOf(list) - 1)];
        if (!next.q.empty())
            return fill({.q = next.q, .a1 = next.a1, .a2 = next.a2, .a3 = next.a3, .a4 = next.a4, .c = 1});
    }
    pickMain(draw(1, 6));
}

std::vector<std::string> Parser::getAnswers() {
    std::vector<std::string> answers(mAnswerTexts.begin() + 1, mAnswerTexts.begin() + 5);
    // Read before the shuffle, while the right answer is still in front. A notification question
    // gets its correctAnsw only here, because takeNotificationQuestion does not set it.
    correctAnsw = answers.front();
    ShuffleList(answers);
    for (int position = 0; position < sizeOf(answers); ++position)
        if (answers[position] == correctAnsw)
            correct_index = position;
    return answers;
}

std::optional<Parser::Question> Parser::parseQuestionNotification() {
    const std::optional<int> list = nearestFilledList(draw(3, 6));
    if (!list)
        return std::nullopt;
    const Question& question = questions_db[*list][advanceMainRotation(*list)];
    // This path does not go through fill, so nothing moves the right answer to the front. Only a
    // question stored with it first is returned; for others the result is empty, although the
    // rotation has moved on.
    return question.c == 1 ? std::optional(question) : std::nullopt;
}

void Parser::CreateGameWithCallBack(const std::string& callbackquestion) {
    if (callbackquestion.empty() || callbackquestion == "challange" ||
        callbackquestion.starts_with("daily_bonus_notification"))
        return;
    // The text is only tested here and is split again in takeNotificationQuestion, whose value()
    // would throw on text that fails this test.
    if (!readLaunchQuestion(callbackquestion))
        return Log::E("Ignoring launch data that is not a question with four answers");

    view.main_menu.setActive(false);
    callBackQuestion = callbackquestion;
    isCallback = true;
}

void Parser::CallbackGameStart() {
    if (!isCallback)
        return;
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent("notification_click",
                                         {{"type", "hard_question"}, {"time_of_the_day", getTimeOfTheDay()}});
    startRoutine(startNotificationGame());
}

Routine Parser::startNotificationGame() {
    co_await EndOfFrame();
    Bus::broadcast(GameEvent::NEW_GAME);
}

void Parser::takeNotificationQuestion() {
    isCallback = false;
    mAnswerTexts = readLaunchQuestion(callBackQuestion).value();
    mQuestionText = std::exchange(mAnswerTexts.front(), "");
}

std::string Parser::getTimeOfTheDay() {
    const int hour = Calendar::get().now().hour();
    if (hour < 7 || hour > 21)
        return "Night";
    return hour <= 11 ? "Morning" : hour <= 17 ? "Day" : "Evening";
}
