// The content check: `ctest --preset release -R Content` after any change to assets/db or assets/lang.

#include "foundation/LanguageManager.h"
#include "foundation/PrefsOptions.h"
#include "platform/Files.h"
#include "platform/desktop/Disk.h"
#include "platform/desktop/ui/LabelItem.h"
#include "platform/desktop/ui/SceneObject.h"
#include "platform/local/Catalogue.h"
#include "quiz/Parser.h"
#include "quiz/QuestionsManager.h"
#include "tests/content/Languages.h"
#include "tests/support/Game.h"

#include <QRegularExpression>
#include <filesystem>
#include <map>
#include <set>

namespace {

using Question = Parser::Question;

// The questions of one file under db/, with the file's name for failure messages. A bank that the
// language does not have is left with no name and no questions.
struct Bank {
    std::string name;
    std::vector<Question> questions;
};

std::array<std::string, 4> answersOf(const Question& question) {
    return {question.a1, question.a2, question.a3, question.a4};
}

// Collects what the pattern finds, as a multiset: order does not matter but repetition does, so a
// text that uses {0} twice differs from one that uses it once. Group 0 is the whole match, group 1
// the first bracketed part of the pattern.
std::multiset<QString> matches(const std::string& text, const char* pattern, int group = 0) {
    std::multiset<QString> found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(QString::fromStdString(text)))
        found.insert(match.captured(group));
    return found;
}

// Goes by code point and not by UTF-16 unit, so that a character outside the basic plane is looked
// up whole. Characters that do not print, such as line breaks, need no glyph.
void expectGlyphs(const std::string& text) {
    for (const char32_t character : QString::fromStdString(text).toStdU32String())
        if (QChar::isPrint(character) && !desktop::TextBlock::hasGlyph(character))
            ADD_FAILURE() << "No font has U+" << std::hex << unsigned{character} << " of " << text;
}

/// The quotation marks of each language, in pairs of opening and closing, then the apostrophe where it has one.
/// One style a language: the straight marks and any other language's marks are typing slips.
const std::map<std::string_view, std::u32string_view> quotationMarks{
    {"English", U"“”‘’"},        {"English_GB", U"“”‘’"}, {"Arabic", U"«»"},      {"Spanish", U"«»“”’"},
    {"Spanish_LATAM", U"«»“”’"}, {"Portuguese", U"“”‘’"}, {"Brazilian", U"“”‘’"}, {"Russian", U"«»„“’"},
    {"Ukrainian", U"«»„“’"},     {"German", U"„“‚‘’"},    {"French", U"«»’"},     {"Korean", U"“”‘’"},
};

// Makes two checks: each quotation mark in the text must be one of `own`, and each opening mark
// must occur as often as its closing one. For «»“”’ the pairs «» and “” are counted and the lone ’
// at the end is not; for “”‘’ the count stops after “”. Numbers are compared, not the order in
// which the marks stand.
void expectOwnQuotationMarks(std::u32string_view own, const std::string& text) {
    static constexpr std::u32string_view anyMark = U"\"'`´“”„‟‘’‚‛«»‹›「」『』";
    const std::u32string characters = QString::fromStdString(text).toStdU32String();
    for (const char32_t character : characters)
        if (anyMark.find(character) != std::u32string_view::npos && own.find(character) == std::u32string_view::npos)
            ADD_FAILURE() << "U+" << std::hex << unsigned{character}
                          << " is not a quotation mark of this language: " << text;
    // The closing single quote doubles as the apostrophe, so only the pairs before it can be counted.
    for (std::size_t pair = 0; pair + 1 < own.size() && own[pair + 1] != U'’'; pair += 2)
        EXPECT_EQ(std::ranges::count(characters, own[pair]), std::ranges::count(characters, own[pair + 1]))
            << "a quotation is left open: " << text;
}

// The cast is unchecked, so the text handed in must belong to a LabelItem.
bool isClipped(const Text& label) {
    return static_cast<desktop::LabelItem&>(*label.object().item).isClipped();
}

// Runs each check once for a language, whose name is the test parameter. The tests reach the
// language's files through the names in its record.
class Content : public testing::TestWithParam<const char*> {
protected:
    // Members are built before this body runs, so the game is already up when the resource is
    // read. If no entry bears the name of the parameter, `record` keeps its default value.
    Content() {
        // The loop holds on to `records` because the entries are references into it.
        for (const Json records = Files::get().jsonResource("languages"); const Json& entry : records.elements())
            if (entry["language_prefs_name"].asString() == GetParam())
                record = entry;
    }

    // The banks, the texts and the icon are all found through fields of the record, and bank()
    // takes an empty field to mean that there is no such file.
    const std::string& field(const char* name) const { return record[name].asString(); }

    /// As the game reads it, which must leave nothing out.
    Bank bank(const char* nameField, const std::string& folder = {}) const {
        // An empty bank is no failure here. The tests that loop over questions pass it by, and a
        // required minimum above zero still catches it.
        if (field(nameField).empty())
            return {};
        const std::string name = folder + field(nameField);
        Bank read{name, Parser::getQuestionsArray(name)};
        // The parser's result is held against the raw number of records, so a question that the
        // parser drops shows up as a difference in size.
        EXPECT_EQ(read.questions.size(), Files::get().jsonResource("db/" + name)["questions"].size()) << name;
        return read;
    }

    /// The correct answer comes first here, and `d` stands for the event.
    Bank eventBank() const {
        // These records are read straight from the JSON and not through Parser. Neither the
        // position of the correct answer nor a category is given to the question.
        Bank read{"events/" + field("language_events_file_name")};
        for (const Json file = Files::get().jsonResource("db/" + read.name);
             const Json& entry : file["questions"].elements())
            read.questions.push_back({entry["id"].toText(), entry["q"].asString(), entry["a1"].asString(),
                                      entry["a2"].asString(), entry["a3"].asString(), entry["a4"].asString(),
                                      entry["e"].asInt()});
        return read;
    }

    // Reads the files afresh on each call, and includes empty banks for the files that the
    // language lacks.
    std::vector<Bank> allBanks() const {
        return {bank("main_questions"),
                bank("new_questions"),
                bank("easy_questions"),
                bank("good_questions"),
                bank("regional_questions"),
                bank("kids_questions"),
                bank("categoty_questions", "category/"),
                eventBank()};
    }

    // The language is in the store before the game starts, so the game comes up in it.
    Game game{{.stored = {{"language", std::string(GetParam())}}}};
    Json record;
};

TEST_P(Content, HasEnoughQuestionsForEveryFeature) {
    // True for English_GB as well, so both English records have to meet the higher minimums.
    const bool english = std::string_view(GetParam()).starts_with("English");
    // Counts the questions whose `d` equals the level. An empty category accepts any `k`; the
    // category bank is counted by both.
    const auto count = [](const Bank& bank, int level, const std::string& category = {}) {
        return std::ranges::count_if(bank.questions, [&](const Question& question) {
            return question.d == level && (category.empty() || question.k == category);
        });
    };
    const Bank main = bank("main_questions");
    const Bank categories = bank("categoty_questions", "category/");
    // One number serves as a level of the main bank and as a category of the category bank, as
    // both run from 1 to 15. English thus needs at least 15 x 40 = 600 main questions and 15 x 3 x
    // 12 = 540 category questions, the other languages 225 and 450.
    for (int number = 1; number <= 15; ++number) {
        EXPECT_GE(count(main, number), english ? 40 : 15) << "level " << number;
        for (int difficulty = 1; difficulty <= 3; ++difficulty)
            EXPECT_GE(count(categories, difficulty, std::to_string(number)), english ? 12 : 10)
                << "category " << number;
    }
    EXPECT_GE(bank("easy_questions").questions.size(), english ? 40u : 20u);
    EXPECT_GE(bank("kids_questions").questions.size(), english ? 80u : 30u);
    // A minimum of 0 lets a language do without this bank, and the next one.
    EXPECT_GE(bank("good_questions").questions.size(), english ? 60u : 0u);
    EXPECT_GE(bank("new_questions").questions.size(), english ? 45u : 0u);
    // Whoever names a regional file must fill it with 30 questions; an empty name asks for none.
    EXPECT_GE(bank("regional_questions").questions.size(), field("regional_questions").empty() ? 0u : 30u);

    const Json events = Files::get().jsonResource("db/events/events")["events"];
    EXPECT_GE(events.size(), 5u);
    for (const Json& event : events.elements()) {
        // In the event bank `d` holds the event, so the counter for levels counts the questions of
        // one event here.
        EXPECT_GE(count(eventBank(), event["id"].asInt()), 30) << "event " << event["id"].asInt();
        // Event names are filed under the language's file names and not under its preference name.
        // Both file names need an entry that is not empty.
        for (const char* key : {"language_localization_file_name", "language_events_file_name"})
            EXPECT_TRUE(std::ranges::any_of(event["translations"].elements(),
                                            [&](const Json& name) {
                                                return name["key"].asString() == field(key) &&
                                                       !name["value"].asString().empty();
                                            }))
                << "event " << event["id"].asInt() << " has no name under " << field(key);
    }
}

TEST_P(Content, QuestionsAreWellFormedAndAskedOnce) {
    // Both sets outlive the loop over the banks, so an id or a question may not come back in
    // another bank either.
    std::set<std::string> ids;
    std::set<QString> texts;
    for (const Bank& bank : allBanks()) {
        // Counts how often the correct answer stands in places 1 to 4. Index 0 takes questions
        // without a place, and `at` throws on a value above 4, which fails the test.
        std::array<double, 5> positions{};
        for (const Question& question : bank.questions) {
            SCOPED_TRACE(bank.name + " " + question.id);
            const auto answers = answersOf(question);
            const std::string all = question.q + answers[0] + answers[1] + answers[2] + answers[3];
            EXPECT_TRUE(ids.insert(question.id).second) << "the id is taken";
            // Case is folded first, so two questions that differ in capitals alone count as the
            // same.
            EXPECT_TRUE(texts.insert(QString::fromStdString(question.q).toCaseFolded()).second) << "asked twice";
            // Four different answers may still include one empty one, which is why the next line
            // looks for that separately.
            EXPECT_EQ(std::set(answers.begin(), answers.end()).size(), 4u);
            EXPECT_EQ(std::ranges::count(answers, ""), 0);
            EXPECT_EQ(all.find_first_of("@<"), std::string::npos) << "@ separates launch data, and < starts a tag";
            expectGlyphs(all);
            ++positions.at(question.c);
        }
        // A bank of 200 questions should have 50 correct answers in each place, give or take 2 +
        // 200 / 25 = 10, so 40 to 60 pass. The fixed 2 gives small banks some room, and an empty
        // bank passes with 0. The spread is not checked where any question has no place.
        const auto total = static_cast<double>(bank.questions.size());
        for (int position = 1; position <= 4 && positions[0] == 0; ++position)
            EXPECT_NEAR(positions[position], total / 4, 2 + total / 25) << bank.name << ", correct answer " << position;
    }
}

TEST_P(Content, QuotesAreTheTypographicOnesOfTheLanguage) {
    // `at` throws for a language without an entry, so a new language needs its marks listed before
    // this test can pass.
    const std::u32string_view own = quotationMarks.at(GetParam());
    for (const Bank& bank : allBanks()) {
        for (const Question& question : bank.questions) {
            SCOPED_TRACE(bank.name + " " + question.id);
            expectOwnQuotationMarks(own, question.q);
            for (const std::string& answer : answersOf(question))
                expectOwnQuotationMarks(own, answer);
        }
    }
    const Json table = Files::get().jsonResource("lang/" + field("language_localization_file_name"));
    for (const auto& [key, text] : table.members()) {
        SCOPED_TRACE(key);
        expectOwnQuotationMarks(own, text.asString());
    }
}

TEST_P(Content, QuestionsAndAnswersFitTheirBoxes) {
    // The tightest case: the timer takes its room, a category heads the question, the answers are at their smallest.
    KeyValueStore::get().setInt(PrefsOptions::SETTINGS_TIMER, 1);
    // The timer setting is stored before the restart, so the game that is measured starts with it.
    game.restart().startClassic();
    ASSERT_TRUE(game.isShown("game.timer"));
    const LanguageManager& language = *LanguageManager::Instance;
    const Text questionBox = Scene::get().text("game.question");
    // Arabic answers are drawn by a label of their own, so that is the one to measure.
    const Text answerBox = Scene::get().text(language.IsArabian() ? "game.answer.0.rtl_text" : "game.answer.0.text");
    // Automatic sizing has to be off, or the size of 34 set next would not hold for each answer.
    answerBox.setAutoSize(false);
    answerBox.setFontSize(34);
    // The choice of the answer label above rests on the game really running in the language under
    // test.
    ASSERT_EQ(language.IsArabian(), std::string_view(GetParam()) == "Arabic");
    // Shows first that clipping can be detected at all: 600 wide letters must overflow. Without
    // this, boxes with no bounds would let each text below pass.
    for (const Text& box : {questionBox, answerBox}) {
        box.setText(std::string(600, 'm'));
        ASSERT_TRUE(isClipped(box)) << "the box has no bounds to measure against";
    }

    for (const Bank& bank : allBanks()) {
        for (const Question& question : bank.questions) {
            // A question with a category gets a heading line above it, here just a colon and a
            // line break, which takes height away from the question.
            QuestionsManager::writeQuestion(questionBox, question.q, question.k.empty() ? "" : "<size=45>:</size><br>");
            EXPECT_FALSE(isClipped(questionBox)) << bank.name << " " << question.id << ": " << question.q;
            for (const std::string& answer : answersOf(question)) {
                answerBox.setText(language.FixArabianIfNeed(answer));
                EXPECT_FALSE(isClipped(answerBox)) << bank.name << " " << question.id << ": " << answer;
            }
        }
    }
}

TEST_P(Content, TheTableMatchesTheEnglishOne) {
    const Json english = Files::get().jsonResource("lang/English");
    const Json table = Files::get().jsonResource("lang/" + field("language_localization_file_name"));
    // Finds placeholders such as {0}, tags such as <b> and </b>, and the name at the end, which
    // must stay untranslated. <br> is left out, so a translation may break its lines elsewhere.
    const char* placeholdersAndTags = R"(\{[^}]*\}|<(?!br>)[^>]*>|Corvantiske)";
    for (const auto& [key, text] : english.members()) {
        const std::string& translated = table[key].asString();
        // Empty has to match empty: a text that English fills must be filled here, and one that it
        // leaves blank must be blank.
        EXPECT_EQ(translated.empty(), text.asString().empty()) << key;
        EXPECT_EQ(matches(translated, placeholdersAndTags), matches(text.asString(), placeholdersAndTags)) << key;
        expectGlyphs(translated);
    }
    // The loop above goes by the English keys and would not notice a key that this table alone
    // has.
    for (const auto& [key, text] : table.members())
        EXPECT_TRUE(english.has(key)) << key;

    EXPECT_TRUE(Sprite::named(field("language_icon")));
    EXPECT_TRUE(Files::get().hasAsset(table["share_img_name"].asString()));
    EXPECT_NE(field("NetworkFixedRegion"), "");
    EXPECT_NE(field("NetworkAppVersion"), "");
}

// The language becomes the name of the test, for which GoogleTest accepts letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, Content, testing::ValuesIn(languages), [](const auto& info) { return info.param; });

TEST(ContentOfEnglish, EveryLanguageIsCheckedAndEveryKeyThatTheGameNamesExists) {
    const Game game;
    // A record added to the languages resource but not to the list in Languages.h fails here,
    // instead of going untested.
    EXPECT_EQ(Files::get().jsonResource("languages").size(), std::size(languages));

    // Keys that the game puts together are caught as it asks for them: a missing one fails any test that plays.
    const Json english = Files::get().jsonResource("lang/English");
    // The source folders are looked up two levels above the scene file, so this test reads the
    // sources on disk.
    const auto top = std::filesystem::path(game.options.sceneFile).parent_path().parent_path();
    for (const char* folder : {"app", "duel", "foundation", "platform", "progression", "quiz", "scene", "shell"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(top / folder)) {
            // In QML a quoted key counts unless " +" follows it; in other files the quote must be
            // followed by a comma or a bracket. So TranslationText("abc" + x) is passed over, as
            // "abc" is only the beginning of a key.
            const char* use = file.path().extension() == ".qml" ? R"re([kK]ey: "(\w+)"(?! \+))re"
                                                                : R"re(TranslationText\("(\w+)"[,)])re";
            // The iterator also yields folders, which count as empty text.
            const std::string source = file.is_regular_file() ? desktop::Disk::read(file.path()).value() : "";
            for (const QString& key : matches(source, use, 1))
                EXPECT_TRUE(english.has(key.toStdString())) << key.toStdString() << " in " << file.path();
        }
    }
}

TEST(ContentOfEnglish, EveryAchievementHasATitleADescriptionAndAPictureOfItsOwn) {
    const Game game;
    const Json english = Files::get().jsonResource("lang/English");
    // Starts with the leaderboards' pictures, so an achievement may share its picture neither with
    // a leaderboard nor with another achievement.
    std::set<std::string> pictures;
    for (const local::Catalogue::Entry& entry : local::Catalogue::leaderboards())
        pictures.insert(entry.picture);
    for (const local::Catalogue::Entry& achievement : local::Catalogue::achievements()) {
        EXPECT_TRUE(english.has(achievement.id)) << achievement.id;
        // The id itself is the key of the title, and the id with "_text" added is the key of the
        // description.
        EXPECT_TRUE(english.has(achievement.id + "_text")) << achievement.id;
        EXPECT_TRUE(Sprite::named(achievement.picture)) << achievement.id;
        EXPECT_TRUE(pictures.insert(achievement.picture).second) << achievement.id << " shares " << achievement.picture;
    }
}

} // namespace
