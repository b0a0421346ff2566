/*
 * Checks that a killed game keeps what its player had. killWhilePlaying() notes the progress in
 * secured before its last tap, while killWhileStarting() relies on what the strike before has left
 * there. The kill itself comes from the destructor of DriveProcess, when either method returns.
 * strike() then starts the next game on the same folder and compares twice, before the first frame
 * and after the start, so progress carries over from one strike to the next.
 */
#include "tools/kill/Killer.h"

#include "foundation/JsonItemsHelper.h"
#include "foundation/PrefsOptions.h"
#include "platform/Strings.h"
#include "platform/desktop/Database.h"
#include "platform/desktop/SqliteStore.h"
#include "progression/CurrencyManager.h"
#include "progression/Item.h"
#include "shell/PlayerData.h"
#include "shell/PlayerDataSaveManager.h"
#include "tools/kill/DriveProcess.h"
#include "tools/monkey/Errand.h"

#include <cmath>
#include <filesystem>
#include <thread>

using namespace PrefsOptions;

namespace {

constexpr char everOwned[] = "All gems ever owned";

std::int64_t countIn(DriveProcess& game, const std::string& key) {
    return game.ask("get " + key)["value"].asLong();
}

/// As often between one and ten milliseconds as between ten and a hundred.
void sleepUpTo(double seconds, Dice& dice) {
    // The draw is an exponent: of 0.1 seconds, a share of 0 sleeps the full 100 ms, 0.5 about 7 ms
    // and a share close to 1 half a millisecond.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds * std::pow(0.005, dice.share())));
}

} // namespace

Killer::Killer(std::uint64_t seed, std::map<std::string, int>& moments) : dice(seed), moments(moments) {
    folder.write("remote.json", R"({"enable_gems_inapp_update": true, "first_start_with_the_game": false})");
    // This store closes when the constructor ends, before a game starts on the folder. The
    // winnings go in as text, being too large for a 32-bit int.
    desktop::SqliteStore store(folder / "data/store.sqlite");
    store.setString(TOTAL_MONEY_WIN_LONG, "9000000000");
    store.setInt(CurrencyManager::GEMS_KEY, 200);
}

std::vector<std::string> Killer::arguments() {
    return {"--data-dir=" + folder / "data", "--accounts=" + folder / "accounts.sqlite",
            "--remote-config=" + folder / "remote.json", "--seed=" + std::to_string(dice.below(1'000'000))};
}

void Killer::strike() {
    if (dice.chance(0.15))
        killWhileStarting();
    else
        killWhilePlaying();

    DriveProcess next(arguments());
    // Before the first frame, so that the cloud save cannot make up for a loss.
    expectNothingLost(next, "in the files");
    // expectNothingLost() has just filled secured, so at() finds the key even on the first strike.
    const std::optional<PlayerData> saved = savedGame(secured.counts.at(QUESTION_COUNT));
    next.ask("wait 3");
    if (nextTap(next, Errand::named("shop")).empty())
        throw std::runtime_error("The game does not reach its menu");
    // A saved game with more answered questions than the files replaces them at the start, gems included, and its copy
    // of the last change of the balance may not have been written yet, or may have been written while the store's was
    // not.
    if (saved)
        secured.counts[everOwned] =
            std::min(secured.counts[everOwned], saved->Gems + secured.counts[CurrencyManager::USER_USED_GEMS_KEY]);
    // With 200 gems and 50 used in the files, and 120 gems in the saved record, the sum may have
    // dropped from 250 to 170 here, but no lower.
    expectNothingLost(next, "after the start");
}

std::optional<PlayerData> Killer::savedGame(std::int64_t questionsInFiles) const {
    if (!std::filesystem::exists(folder / "accounts.sqlite"))
        return std::nullopt;
    try {
        desktop::Database accounts(folder / "accounts.sqlite", "");
        const auto rows = accounts.run("SELECT CAST(data AS BLOB) FROM saves WHERE name = ? ORDER BY version DESC",
                                       {std::string(PlayerDataSaveManager::SAVE_NAME)});
        // Stays empty when no record has more answered questions than the files, and the count
        // from the files then stands undiminished.
        std::optional<PlayerData> fewest;
        // With two versions in conflict, the start takes one of them: count on the poorer.
        for (const auto& row : rows)
            if (auto record = PlayerData::parse(std::get<std::string>(row.at(0)));
                record && record->TotalQuestion > questionsInFiles && (!fewest || record->Gems < fewest->Gems))
                fewest = std::move(record);
        return fewest;
    } catch (const desktop::Database::Error&) {
        return std::nullopt;
    }
}

void Killer::killWhileStarting() {
    DriveProcess game(arguments());
    // The answer shows that the game is up and takes commands, so the kill falls into the wait
    // that follows.
    game.ask("wait 0");
    game.send("wait 3");
    sleepUpTo(0.5, dice);
    ++moments["starting"];
}

void Killer::killWhilePlaying() {
    DriveProcess game(arguments());
    const Errand& errand = Errand::named(dice.oneOf({"climb", "ask for help", "shop", "shop", "earn gems"}));
    // named() returns references into one static list, so equal addresses mean the same errand.
    const bool buying = &errand == &Errand::named("shop");
    std::string control;
    // A purchase is one tap of many, and the only one that writes a file.
    for (int steps = dice.below(buying ? 8 : 60); steps > 0 || control.empty() || (buying && control != "property.buy");
         --steps) {
        // steps goes on below zero while no fitting control has turned up, which allows some 500
        // further tries.
        if (steps < -500)
            throw std::runtime_error(std::string("The player gets nowhere with the errand: ") + errand.name);
        if (!control.empty())
            game.ask("tap " + control);
        game.ask("wait 1");
        control = nextTap(game, errand);
    }

    // The loop has chosen this control but not tapped it. Counting comes before the tap, whose
    // answer is not awaited: what the tap brings may be lost, what was there before it may not.
    secured = progressOf(game);
    game.send("tap " + control + "\nwait 60");
    sleepUpTo(buying ? 0.02 : 0.1, dice);
    // The tap is over once its answer has come. If none has, game.answer.2 is counted as "during a
    // tap on game".
    ++moments[Strings::format("{0} a tap on {1}", game.unreadAnswers() == 0 ? "during" : "after",
                              control.substr(0, control.find('.')))];
}

std::string Killer::nextTap(DriveProcess& game, const Errand& errand) {
    const Json screen = game.ask("dump");
    if (screen["errors"].size() > 0)
        throw std::runtime_error("Exception: " + screen["errors"][0].asString());
    std::vector<std::string> controls;
    for (const auto& [name, label] : screen["controls"].members())
        controls.push_back(name);
    const std::vector<std::string> steps = errand.nextSteps(controls);
    return steps.empty() ? "" : dice.oneOf(steps);
}

void Killer::expectNothingLost(DriveProcess& game, const char* when) {
    const Progress now = progressOf(game);
    for (const auto& [name, count] : secured.counts)
        if (now.counts.at(name) < count)
            throw std::runtime_error(
                Strings::format("{0} was {1}, and is {2} {3}", name, count, now.counts.at(name), when));
    for (const std::string& property : secured.properties)
        if (!now.properties.contains(property))
            throw std::runtime_error(Strings::format("The property {0} is gone {1}", property, when));
    // What was found now is the floor for the next comparison, so a gain that has been seen once
    // must last. When secured is still empty, the loops above have nothing to compare and this
    // sets the first floor.
    secured = now;
}

Killer::Progress Killer::progressOf(DriveProcess& game) const {
    Progress progress;
    for (const char* key : {TOTAL_MONEY_WIN_LONG, GAMES_PLAYED, QUESTION_COUNT, CORRECT_ANSWERS_COUNT,
                            WRONG_ANSWERS_COUNT, SESSIONS_COUNT, CurrencyManager::USER_USED_GEMS_KEY})
        progress.counts[key] = countIn(game, key);
    // Spending moves gems from one count to the other and leaves the sum alone: 200 and 0 become
    // 170 and 30.
    progress.counts[everOwned] =
        countIn(game, CurrencyManager::GEMS_KEY) + progress.counts[CurrencyManager::USER_USED_GEMS_KEY];

    // Empty until the shop has been set up. Anything else but a whole list throws.
    if (const std::string text = folder.read("data/items.json"); !text.empty()) {
        const std::vector<Item> items = JsonItemsHelper::FromJson<Item>(text).value();
        for (const Item& item : items)
            if (item.isBought)
                progress.properties.insert(item.id);
    }
    return progress;
}
