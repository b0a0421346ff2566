#pragma once

#include "platform/engine/Component.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Category;

/// The current language's question banks (Parser.cpp), and the picks that walk them in stored rotations and fill the
/// current question (ParserPicking.cpp).
class Parser : public Manager<Parser> {
public:
    struct Question {
        std::string id;
        std::string q;
        std::string a1, a2, a3, a4;
        /// The ladder level; in the new and category banks a difficulty from 1 to 3.
        int d = 0;
        /// The position of the correct answer, 1 to 4.
        int c = 0;
        std::string i;
        /// The category, "1" to "15".
        std::string k;
    };
    using Questions = std::vector<Question>;

    struct View {
        Node main_menu;
    };

    /// Raise it when the banks change, so that the stored orders are built again.
    static constexpr int DB_VERSION = 11;

    explicit Parser(View view);

    // Loading, one bank a frame
    void LoadQuestions();
    void onChangeLanguage();
    void ClearData();

    /// The questions of the resource "db/" + `name`; none when there is no such resource.
    static Questions getQuestionsArray(const std::string& name);
    /// Reads a bank in its positional or its object form. What cannot be played is left out, and logged by `name`.
    static Questions ParseQuestionsFlexible(std::string_view text, std::string_view name = {});
    static bool isQuestionOk(const Question& question);

    bool IsEasyDBLoad() const;
    bool IsKidsDBLoad() const;
    bool IsCategoryDBLoad() const;
    bool IsNewDBLoad() const;
    bool IsGoodDBLoad() const;
    /// Whether the main bank has anything to ask. When it has not, the player is told so.
    bool ensureQuestions() const;

    // Picks. Each fills the current question.
    void parseQuestion(int lvl);
    void parseCategoryQuestion(int lvl, const Category& category);
    void parseCategoryQuestion(int categoryIndex, int curent_game_level);
    void parseEasyQuestion();
    void parseKidsQuestion();
    void ParseEventQuestion();

    /// The four answers in a new random order, which `correct_index` then refers to.
    std::vector<std::string> getAnswers();
    int getCorrectIndex() const { return correct_index; }

    // Questions in notifications
    /// One whose first answer is the correct one, or none. The current question stays.
    std::optional<Question> parseQuestionNotification();
    /// Takes "question@correct@wrong@wrong@wrong@" as the next question; ignores any other launch data.
    void CreateGameWithCallBack(const std::string& callbackquestion);
    void CallbackGameStart();
    static std::string getTimeOfTheDay();

    /// With a generator of its own.
    static std::vector<int>& ShuffleArray(std::vector<int>& array);
    /// With the shared generator.
    static std::vector<std::string>& ShuffleList(std::vector<std::string>& list);

    std::string mQuestionText;
    /// Slots 1 to 4, the correct answer first.
    std::vector<std::string> mAnswerTexts{"0", "a", "b", "c", "d"};
    std::string correctAnsw;
    int question_id = 0;
    int correct_index = 0;
    /// A notification's question is waiting for the next general pick.
    bool isCallback = false;
    std::string callBackQuestion;

    bool isDebug = false;
    bool isQATest = false;

protected:
    void awake() override;
    void start() override;

private:
    static constexpr int levelCount = 15;
    static constexpr int categoryCount = 15;
    static constexpr int categoryDifficultyCount = 3;

    using QuestionsByLevel = std::array<Questions, levelCount>;
    using QuestionsByCategory = std::array<std::array<Questions, categoryDifficultyCount>, categoryCount>;

    /// The positions of `list` in a random order.
    static std::vector<int> shuffledOrder(const Questions& list);
    static Questions ParseJsonSecondDB(const std::string& name);

    Routine ParseQuestions();
    void parseJsonMainDB();
    void parseJsonBestDB();
    void ParseJsonCategoryDB();
    void createRandomIndexesArray() const;
    void createCategoryRandomIndexesArrays() const;
    void parseFinished() const;

    static int listIndexOf(int level);
    std::optional<int> nearestFilledList(int list) const;
    int advanceMainRotation(int list) const;
    bool pickNew(int level);
    void pickBest(int level);
    void pickMain(int level);
    void pickFromCategory(int category, int difficulty);
    void takeNotificationQuestion();
    void fill(const Question& question);
    void fill(const Questions& list, int index);
    Routine startNotificationGame();

    View view;
    QuestionsByLevel questions_db;
    Questions new_question_list;
    Questions new_easy_question_list;
    Questions good_question_list;
    QuestionsByLevel good_questions_by_level;
    Questions kids_question_list;
    std::optional<QuestionsByCategory> category_question_lists;
};
