/*
 * Puts an input where the game would meet it, such as a bundled file, the store, the cloud, a link
 * or a message from the service, and then lets the game run so that what was read gets used.
 * Targets for what is read at a start restart the game; the others work on the running one. Faults
 * that the game only reports are left to FuzzRig::feed(), which looks for them afterwards.
 * fuzzTargets() ties the functions to the names that main takes from the command line.
 */
#include "tools/fuzz/FuzzTargets.h"

#include "foundation/LanguageManager.h"
#include "foundation/PrefsOptions.h"
#include "foundation/StoredIntArray.h"
#include "platform/Base64.h"
#include "platform/Strings.h"
#include "progression/CurrencyManager.h"
#include "progression/ShoppingManager.h"
#include "quiz/AnswerExplainManager.h"
#include "quiz/Parser.h"
#include "rooms/Client.h"
#include "rooms/MemorySeating.h"
#include "shell/PlayerDataSaveManager.h"

namespace {

/// A start takes long, and all that is not JSON takes one way through it: the empty input stands in for it.
bool isWorthAStart(const std::string& input) {
    // Asks whether parsing gave a value, not which one: the texts null and false are worth a
    // start, a lone bracket is not.
    return input.empty() || Json::parse(input);
}

void drawFromEveryBank() {
    Parser& parser = *Parser::Instance;
    for (int level = 1; level <= 15; ++level) {
        parser.parseQuestion(level);
        parser.parseCategoryQuestion(level - 1, level);
        parser.getAnswers();
    }
    parser.parseEasyQuestion();
    parser.parseKidsQuestion();
    parser.parseQuestionNotification();
}

void bank(FuzzRig& rig, const std::string& input) {
    // Text without a question in it ends here, but the empty input goes on, so that the game is
    // also played when its banks hold nothing.
    if (Parser::ParseQuestionsFlexible(input).empty() && !input.empty())
        return;
    for (const char* name : {"main_en", "easy_en", "kids_en", "best_en", "new_en", "category/category_en"})
        rig.files.setResource(std::string("db/") + name, input);
    // There is no restart here: the change of language follows once the files are set, and ten
    // frames pass before the first draw.
    Parser::Instance->onChangeLanguage();
    rig.wait(10);
    drawFromEveryBank();
    rig.follow("ask for help", 15);
}

/// One object serves as both files: the list of events and their questions.
void events(FuzzRig& rig, const std::string& input) {
    if (!isWorthAStart(input))
        return;
    rig.files.setResource("db/events/events", input);
    rig.files.setResource("db/events/events_en", input);
    rig.game.restart();
    rig.follow("play an event", 60);
}

void catalogue(FuzzRig& rig, const std::string& input) {
    if (!isWorthAStart(input))
        return;
    rig.files.setResource("db/items/all_items_default", input);
    // Overwrites what an earlier input or a purchase has left in the shop's own file.
    rig.files.writeData(ShoppingManager::filePath, "");
    rig.game.restart();
    rig.follow("shop", 15);
}

void purchases(FuzzRig& rig, const std::string& input) {
    if (!isWorthAStart(input))
        return;
    rig.files.writeData(ShoppingManager::filePath, input);
    rig.game.restart();
    rig.follow("shop", 15);
}

void cloudRecord(FuzzRig& rig, const std::string& input) {
    SavedGames::get().commit({PlayerDataSaveManager::SAVE_NAME}, input, [](auto, const auto&) {});
    PlayerDataSaveManager::Instance->LoadData();
    rig.wait(3);
    // Without a record there is nothing new to play with, and the climb is left out.
    if (PlayerDataSaveManager::Instance->playerData)
        rig.follow("climb", 30);
}

/// In place of every array that a game has stored: as its bytes when it starts with their tag, otherwise as its text.
void storedArray(FuzzRig& rig, const std::string& input) {
    drawFromEveryBank();
    // The loop below replaces only what is in the store already, so the draw and this entry have
    // to come before it.
    rig.store.setString(PrefsOptions::GAMES_ARRAY, "");
    for (auto& [key, value] : rig.store.values)
        if (Strings::contains(key, "ARRAY"))
            value = input.starts_with('\1') ? Base64::encode(input) : input;
    drawFromEveryBank();
    rig.follow("climb", 15);
}

/// An object of keys and their values.
void storedValues(FuzzRig& rig, const std::string& input) {
    const std::optional<Json> values = Json::parse(input);
    if (!values)
        return;
    rig.game.restart([&] {
        for (const auto& [key, value] : values->members()) {
            std::vector<int> numbers;
            for (const Json& element : value.elements())
                numbers.push_back(element.asInt());
            // An array is stored as whole numbers, a number that toInt() accepts as an int, and
            // the rest as text: {"A": [1, 2], "B": 7, "C": "x"} takes each of the three ways once.
            if (value.isArray())
                StoredIntArray::SetIntArray(key, numbers);
            else if (value.isNumber() && value.toInt())
                rig.store.setInt(key, value.asInt());
            else
                rig.store.setString(key, value.toText());
        }
    });
    drawFromEveryBank();
    rig.follow("climb", 40);
    rig.follow("play an event", 30);
}

void remote(FuzzRig& rig, const std::string& input) {
    if (!isWorthAStart(input))
        return;
    rig.game.folder.write("remote.json", input);
    rig.game.restart();
    rig.follow("climb", 60);
}

void deepLink(FuzzRig& rig, const std::string& input) {
    rig.game.link(input);
    rig.wait(2);
}

void launchData(FuzzRig& rig, const std::string& input) {
    Launch::get().arrive({.notification = input});
    rig.wait(3);
}

/// Questions, names and replies all end up in a label, by way of a format and the Arabic preparation.
void markup(FuzzRig& rig, const std::string& input) {
    // The taps need the menu, which is where feed() leaves the game after an input.
    if (!LanguageManager::Instance->IsArabian())
        rig.game.tap("menu.language").tap("language.row.Arabic").tap("language.done").waitFor("menu.play");
    const Text label = Scene::get().text("game.question");
    // Gives {0} a whole number, {1} a fraction and {2} a text; a higher number in the input has no
    // value to go with it.
    const std::string formatted = Strings::format(input, 7, 0.5, "text");
    for (const std::string& text : {input, LanguageManager::Instance->FixArabic(formatted)}) {
        label.setText(text);
        // Called for the work of finding the lines; the count itself is dropped.
        label.lineCount();
    }
}

void completion(FuzzRig& rig, const std::string& input) {
    // Set anew for each input, since feed() restores the store but not this field.
    CurrencyManager::Instance->gemsCount = 100;
    AnswerExplainManager::Instance->ResetExplainText();
    AnswerExplainManager::Instance->LoadExplainText();
    // Comes after LoadExplainText(), so that there is a request for it to answer.
    rig.web.answer(input);
    rig.wait(2);
}

/// A message on each line, from two clients in turn. Whatever they say, the service answers in JSON.
void roomsService(FuzzRig&, const std::string& input) {
    // Both clients share this line, which holds the rule for what the service says: an object with
    // a text under "op". A message that does not parse becomes a null value and fails the same
    // test.
    struct Line final : rooms::Client::Line {
        void send(std::string message) override {
            if (!Json::parse(message).value_or(Json())["op"].isString())
                throw std::runtime_error("The service sent " + message);
        }
        void turnAway() override {}
    } line;
    rooms::MemorySeating seating;
    rooms::Client clients[] = {{line, seating}, {line, seating}};
    for (int turn = 0; const std::string& message : Strings::split(input, "\n"))
        clients[turn++ % 2].handle(rooms::parseRequest(message, {}), [] {});
    for (rooms::Client& client : clients)
        client.end();
}

/// A message on each line, for a game that has asked for a seat and then plays what it is given.
void roomsClient(FuzzRig& rig, const std::string& input) {
    rig.game.tap("menu.duel").waitFor("duel_menu.play");
    // Keeps the fake service from answering the request for a seat, so that the replies come from
    // the input.
    rig.game.rooms.answersSeatRequests = false;
    rig.game.tap("duel_menu.play");
    for (const std::string& message : Strings::split(input, "\n")) {
        rig.game.rooms.serviceSays(message);
        rig.wait(1);
        if (Json::parse(message))
            rig.follow("duel", 12);
    }
    rig.game.rooms.dropConnection();
}

} // namespace

const std::map<std::string, FuzzRig::Target>& fuzzTargets() {
    static const std::map<std::string, FuzzRig::Target> targets{
        {"bank", bank},
        {"catalogue", catalogue},
        {"cloud_record", cloudRecord},
        {"completion", completion},
        {"events", events},
        {"launch_data", launchData},
        {"link", deepLink},
        {"markup", markup},
        {"purchases", purchases},
        {"remote", remote},
        {"rooms_client", roomsClient},
        {"rooms_service", roomsService},
        {"stored_array", storedArray},
        {"stored_values", storedValues},
    };
    return targets;
}
