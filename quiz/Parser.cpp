/*
 * Loads the current language's question banks and keeps them sorted for the picks.
 * ParseQuestions() reads one bank after another with a frame between them, and parseFinished()
 * then tells the managers that depend on the result. Bank text passes through
 * ParseQuestionsFlexible(), which drops entries that cannot be played, and the main and category
 * banks are then split by level or by category and difficulty. For these two, shuffled orders are
 * stored in the preferences and rebuilt when the stored version is below DB_VERSION.
 */
#include "quiz/Parser.h"

#include "foundation/LanguageManager.h"
#include "foundation/Log.h"
#include "foundation/PrefsController.h"
#include "foundation/SettingsManager.h"
#include "foundation/Toast.h"
#include "platform/Calendar.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "progression/GemsManager.h"
#include "shell/MainMenuManager.h"

#include <algorithm>

namespace {

using Question = Parser::Question;

/// A bank is only worth drawing from with more questions than this.
constexpr std::size_t smallBank = 10;

const LanguageManager::Language& currentLanguage() {
    return LanguageManager::Instance->GetCurrentLanguage();
}

/// Nothing for an entry that cannot be played.
std::optional<Question> readQuestion(const Json& entry, bool positional) {
    // A positional entry must reach its fourth answer: id, question and four answers make 6
    // elements. The fields after them may be missing.
    constexpr std::size_t throughLastAnswer = 6;
    if (positional ? !entry.isArray() || entry.size() < throughLastAnswer : !entry.isObject())
        return std::nullopt;

    // Cleared by the two readers below when a field has the wrong kind of value, so one check at
    // the end covers the whole entry.
    bool convertible = true;
    const auto field = [&](std::size_t position, std::string_view key) -> const Json& {
        return positional ? entry[position] : entry[key];
    };
    const auto text = [&](std::size_t position, std::string_view key) {
        const Json& value = field(position, key);
        convertible &= !value.isArray() && !value.isObject();
        return value.toText();
    };
    const auto number = [&](std::size_t position, std::string_view key) {
        const Json& value = field(position, key);
        convertible &= value.isNull() || value.toInt();
        // A missing number becomes 1 in a positional entry, making the first answer the correct
        // one. In an object it becomes 0, so an object without "c" is rejected below.
        return value.asInt(positional ? 1 : 0);
    };

    Question question{text(0, "id"), text(1, "q"),   text(2, "a1"),  text(3, "a2"), text(4, "a3"),
                      text(5, "a4"), number(6, "d"), number(7, "c"), text(8, "i"),  text(9, "k")};
    if (!convertible || question.c < 1 || question.c > 4 || question.q.empty())
        return std::nullopt;
    return question;
}

Question withoutMakerMarks(Question question) {
    for (const std::string_view mark : {"©Vevizedu", "©Vevize-du"})
        if (Strings::contains(question.q, mark))
            question.q = Strings::replace(question.q, mark, "");
    return question;
}

} // namespace

Parser::Parser(View view) : view(std::move(view)) {}

void Parser::awake() {
    // The first parser stays in charge; a later one destroys its own node and leaves Instance
    // alone.
    if (Instance && Instance != this)
        return node().destroy();
    Instance = this;
}

void Parser::start() {
    PrefsController::SaveToTimeArray(Calendar::get().now().hour());
}

void Parser::LoadQuestions() {
    startRoutine(ParseQuestions());
}

void Parser::onChangeLanguage() {
    // The stored orders are positions in the old language's lists and need not fit the new ones.
    // Version 0 is below DB_VERSION, so the load that follows builds them again.
    ClearData();
    LoadQuestions();
}

void Parser::ClearData() {
    PrefsController::setDbVersion(0);
    PrefsController::setCategoryDbVersion(0);
}

Routine Parser::ParseQuestions() {
    // Waiting for the end of the frame before each bank spreads the parsing out, so that it does
    // not hold up a single frame.
    co_await EndOfFrame();
    parseJsonMainDB();
    co_await EndOfFrame();
    new_question_list = ParseJsonSecondDB(currentLanguage().new_questions);
    co_await EndOfFrame();
    new_easy_question_list = ParseJsonSecondDB(currentLanguage().easy_questions);
    co_await EndOfFrame();
    parseJsonBestDB();
    co_await EndOfFrame();
    kids_question_list = ParseJsonSecondDB(currentLanguage().kids_questions);
    co_await EndOfFrame();
    ParseJsonCategoryDB();
    co_await EndOfFrame();
    parseFinished();
}

// Runs once the banks are in place. A manager that does not exist at this point is skipped.
void Parser::parseFinished() const {
    if (MainMenuManager::Instance)
        MainMenuManager::Instance->ParseDone();
    if (SettingsManager::Instance)
        SettingsManager::Instance->CheckKidsMode();
    // Whether there are gems depends on the category bank, which may arrive after the wallet has opened.
    if (GemsManager::Instance)
        GemsManager::Instance->Initialize();
}

Parser::Questions Parser::getQuestionsArray(const std::string& name) {
    const std::optional<std::string> text = Files::get().resource("db/" + name);
    // A missing resource gives an empty list without a log entry, unlike a bank that is there but
    // malformed.
    return text ? ParseQuestionsFlexible(*text, name) : Questions();
}

Parser::Questions Parser::ParseQuestionsFlexible(std::string_view text, std::string_view name) {
    // This text serves for JSON that parses but lacks the array; the parser is handed the string
    // for its own errors.
    std::string error = "it has no \"questions\" array";
    const std::optional<Json> root = Json::parse(text, &error);
    if (!root || !(*root)["questions"].isArray()) {
        Log::E(Strings::format("Question bank \"{0}\" is not valid: {1}", name, error));
        return {};
    }

    const Json::Array& entries = (*root)["questions"].elements();
    // The first entry decides the form for the whole bank. An entry of the other form is then
    // dropped by readQuestion() and counted below.
    const bool positional = !entries.empty() && entries.front().isArray();
    Questions questions;
    questions.reserve(entries.size());
    for (const Json& entry : entries)
        if (std::optional<Question> question = readQuestion(entry, positional))
            questions.push_back(std::move(*question));

    if (const std::size_t dropped = entries.size() - questions.size(); dropped > 0)
        Log::E(Strings::format("Question bank \"{0}\": unusable entries left out: {1}", name, dropped));
    return questions;
}

bool Parser::isQuestionOk(const Question& question) {
    // The level must be 1 to 15, as it becomes an array index after subtracting 1, and the text
    // needs at least 4 characters.
    return question.d >= 1 && question.d <= levelCount && Strings::length(question.q) > 3;
}

void Parser::parseJsonMainDB() {
    const auto append = [this](const std::string& name) {
        for (Question& question : getQuestionsArray(name))
            if (isQuestionOk(question)) {
                auto& level = questions_db[question.d - 1];
                level.push_back(withoutMakerMarks(std::move(question)));
            }
    };

    const LanguageManager::Language& language = currentLanguage();
    // Emptied first, because append() only adds and would otherwise mix two languages.
    questions_db = {};
    Log::D("Parse db: " + language.main_questions);
    append(language.main_questions);
    if (!language.regional_questions.empty())
        append(language.regional_questions);
    // Comes after both banks are appended, since the stored order has to cover the regional
    // questions too.
    if (PrefsController::getDbVersion() < DB_VERSION)
        createRandomIndexesArray();
}

Parser::Questions Parser::ParseJsonSecondDB(const std::string& name) {
    // An empty name, or the bare folder prefix, means that the language has no such bank.
    if (name.empty() || name == "img_q/")
        return {};
    Log::D("ParseJsonSecondDB: " + name);
    Questions questions = getQuestionsArray(name);
    for (Question& question : questions)
        question = withoutMakerMarks(std::move(question));
    return questions;
}

void Parser::parseJsonBestDB() {
    good_question_list = ParseJsonSecondDB(currentLanguage().good_questions);
    good_questions_by_level = {};
    // The per-level lists hold copies. A question with a level outside 1 to 15 stays in
    // good_question_list only, and still counts for IsGoodDBLoad().
    for (const Question& question : good_question_list)
        if (question.d >= 1 && question.d <= levelCount)
            good_questions_by_level[question.d - 1].push_back(question);
}

void Parser::ParseJsonCategoryDB() {
    // Without a category bank the optional stays empty, and IsCategoryDBLoad() then answers false.
    category_question_lists.reset();
    if (currentLanguage().categoty_questions.empty())
        return;

    const std::string name = "category/" + currentLanguage().categoty_questions;
    QuestionsByCategory& lists = category_question_lists.emplace();
    Log::D("Loading category questions from: " + name);
    for (Question& question : getQuestionsArray(name)) {
        // A category that is not a number becomes 0 and is skipped with a warning, like one above
        // 15.
        const int category = Strings::parseInt(question.k).value_or(0);
        if (category < 1 || category > categoryCount) {
            Log::W("Invalid category for question: " + question.q);
            continue;
        }
        // A difficulty outside 1 to 3 falls into the middle list: 3 gives index 2, while 0 or 7
        // gives index 1.
        const int difficulty = question.d >= 1 && question.d <= categoryDifficultyCount ? question.d - 1 : 1;
        lists[category - 1][difficulty].push_back(withoutMakerMarks(std::move(question)));
    }
    if (PrefsController::getCategoryDbVersion() < DB_VERSION)
        createCategoryRandomIndexesArrays();
}

void Parser::createRandomIndexesArray() const {
    for (int list = 0; list < levelCount; ++list)
        PrefsController::SaveToQuestionsRandomArray(list, shuffledOrder(questions_db[list]));
    // The version is written last, so it never claims orders that have not been saved yet.
    PrefsController::setDbVersion(DB_VERSION);
}

// category_question_lists must hold a value here. Empty lists are passed over and get no stored
// order.
void Parser::createCategoryRandomIndexesArrays() const {
    Log::D("Creating Random Indexes Arrays for Categories");
    for (int category = 0; category < categoryCount; ++category)
        for (int difficulty = 0; difficulty < categoryDifficultyCount; ++difficulty)
            if (const Questions& list = (*category_question_lists)[category][difficulty]; !list.empty())
                PrefsController::SaveToCategoryQuestionsRandomArray(category, difficulty, shuffledOrder(list));
    PrefsController::setCategoryDbVersion(DB_VERSION);
}

bool Parser::IsEasyDBLoad() const {
    return new_easy_question_list.size() > smallBank;
}

bool Parser::IsKidsDBLoad() const {
    return kids_question_list.size() > smallBank;
}

bool Parser::IsNewDBLoad() const {
    return new_question_list.size() > smallBank;
}

bool Parser::IsGoodDBLoad() const {
    return good_question_list.size() > smallBank;
}

bool Parser::IsCategoryDBLoad() const {
    // Each of the 15 × 3 = 45 lists needs at least 10 questions, so a single list of 9 makes the
    // whole bank count as not loaded.
    return category_question_lists && std::ranges::all_of(*category_question_lists, [](const auto& category) {
               return std::ranges::all_of(category, [](const Questions& list) { return list.size() >= smallBank; });
           });
}

bool Parser::ensureQuestions() const {
    // Tests whether a list was found, not its index, so a result of 0 counts as success.
    if (nearestFilledList(0))
        return true;
    Log::E("The main question bank \"" + currentLanguage().main_questions + "\" has no questions");
    Toast::Instance->ShowAndroidToastMessage(LanguageManager::Instance->GetTranslationText("no_questions"));
    return false;
}
