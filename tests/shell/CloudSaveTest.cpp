/*
 * Checks which record survives when the saved game in the account and the statistics on the device
 * disagree. The tests seed the account or the stored preferences, start the game, and compare the
 * two sides after a short wait. The greater question count wins and the wallet follows it, while
 * equal counts keep the device's own values. Being signed out is played by swapping the path of
 * the accounts file between restarts, so a test keeps the old path to come back to it.
 */
#include "foundation/PrefsController.h"
#include "platform/local/Accounts.h"
#include "platform/local/LocalSavedGames.h"
#include "progression/CurrencyManager.h"
#include "shell/PlayServiceManager.h"
#include "shell/PlayerDataSaveManager.h"
#include "tests/support/Game.h"

#include <filesystem>

namespace {

constexpr auto saveName = PlayerDataSaveManager::SAVE_NAME;

/// A start with these versions of the saved game in the account.
GameSetup withCloud(std::vector<std::string> versions, std::map<std::string, KeyValueStore::Value> stored = {}) {
    // The versions are captured by value, since `adjust` is called after this function has
    // returned. More than one version makes a conflict that the game has to settle at its start.
    return {.stored = std::move(stored), .adjust = [versions](Options& options, Surroundings&) {
                const local::ManualCalendar calendar(DateTime(2026, 12, 1));
                local::Accounts accounts(options.accountsFile);
                accounts.create(options.profile);
                for (const std::string& data : versions)
                    accounts.write(accounts.find(options.profile)->id, saveName, data, 0);
            }};
}

std::vector<std::string> cloud() {
    std::vector<std::string> texts;
    for (const auto& version : local::Accounts::get().versions(PlayServiceManager::Instance->GetUserId(), saveName))
        texts.push_back(version.data);
    return texts;
}

PlayerData cloudRecord() {
    // Throws when the account holds no version or the text is no record, so a test stops there
    // instead of comparing defaults.
    return PlayerData::parse(cloud().at(0)).value();
}

void playAGame(Game& game, int questions) {
    game.startClassic().answerCorrectly(questions).walkAway().tap("end.skip_bonus").tap("end.exit");
}

/// The next start finds no game services, as on a day when the accounts file cannot be reached.
void cutOffTheAccounts(Game& game) {
    // A directory stands where the file should be, so it cannot be opened as one. The old path is
    // overwritten here, so callers that want to sign in again must save it first.
    game.options.accountsFile = game.folder / "unreachable";
    std::filesystem::create_directories(game.options.accountsFile);
}

TEST(CloudSave, TheStoredTextKeepsItsNamesAndOrder) {
    // Values are given by position, so this also pins the order of the fields. 5'000'000'000 does
    // not fit in 32 bits and would be cut if the money were kept in an int.
    const PlayerData record{5'000'000'000, 1, 2, 3, 4, 5, 6, {1, 2, 3, 4, 5}, 7, 8, true};
    EXPECT_EQ(record.text(), R"({"TotalMoney":5000000000,"TotalQuestion":1,"CorrectAnswers":2,"WrongAnswers":3,)"
                             R"("GamesTotal":4,"Wins":5,"Last_iq":6,"Games":[1,2,3,4,5],"Hearts":7,"Gems":8,)"
                             R"("OldPlayerGemsAdded":true})");
    EXPECT_EQ(PlayerData::parse(record.text()), record);
    EXPECT_EQ(PlayerData::parse(R"({"Wins":2})"), PlayerData{.Wins = 2});
    // One bad value spoils the whole record, even beside good ones as in `[1,null]`. 1e12 is too
    // big for an int. A missing key is no damage: the text above with `Wins` alone leaves the rest
    // at their defaults.
    for (const char* damaged : {"{", "[]", "7", R"({"Gems":"many"})", R"({"Wins":1e12})", R"({"Games":[1,null]})"})
        EXPECT_FALSE(PlayerData::parse(damaged)) << damaged;
}

TEST(CloudSave, StatisticsAndWalletOutliveTheDataFolder) {
    Game game;
    game.startClassic().answerCorrectly(3).walkAway().tap("end.skip_bonus").tap("end.exit");
    CurrencyManager::Instance->AddGems(13);
    game.wait(1);
    std::map<std::string, std::string> before;
    for (const char* key :
         {"TOTAL_MONEY_WIN_LONG", "QUESTION_COUNT", "CORRECT_ANSWERS_COUNT", "GAMES_ARRAY", "gems_count"})
        before[key] = game.stored(key);
    ASSERT_EQ(before["TOTAL_MONEY_WIN_LONG"], "2000");

    // With the data folder gone, the values checked below have to come back from the account.
    game.restart([&] { std::filesystem::remove_all(game.options.dataDir); });

    for (const auto& [key, value] : before)
        EXPECT_EQ(game.stored(key), value) << key;
}

TEST(CloudSave, TheQuestionCountsDecideBetweenRestoringAndPushing) {
    const struct {
        int opened, local, cloud;
        bool restores;
    } cases[] = {{0, 0, 0, false},  {0, 0, 1, true},    {0, 40, 0, false}, {0, 40, 41, true},
                 {0, 40, 1, false}, {1, 40, 40, false}, {1, 39, 40, true}};
    // Restoring needs strictly more questions in the account: 41 against 40 restores, 40 against
    // 40 pushes. The first-open flag does not override this, so 40 questions on a device with the
    // flag at 0 are not replaced by a record with 1.
    for (const auto& [opened, local, remote, restores] : cases) {
        SCOPED_TRACE(testing::Message() << opened << " " << local << " " << remote);
        Game game(withCloud({PlayerData{.TotalQuestion = remote, .Wins = 9}.text()},
                            {{"GAME_FIRST_TIME_OPEN", opened}, {"QUESTION_COUNT", local}, {"WINS", 2}}));
        game.wait(0.1);
        EXPECT_EQ(game.stored("WINS"), restores ? "9" : "2");
        EXPECT_EQ(cloudRecord().TotalQuestion, restores ? remote : local);
        EXPECT_EQ(game.stored("GAME_FIRST_TIME_OPEN"), "1");
    }
}

TEST(CloudSave, TheWalletFollowsTheRecordThatWins) {
    for (const bool added : {true, false})
        for (const bool restored : {true, false}) {
            SCOPED_TRACE(testing::Message() << "added " << added << ", restored " << restored);
            const PlayerData record{.TotalQuestion = 12, .Hearts = 2, .Gems = 70, .OldPlayerGemsAdded = added};
            // Against the record's 12 questions, 11 on the device lose and 12 hold, so the same
            // record is restored in one case and replaced in the other.
            Game game(withCloud({record.text()},
                                {{"QUESTION_COUNT", restored ? 11 : 12}, {"gems_count", 30}, {"extra_life_count", 5}}));
            game.wait(0.1);
            EXPECT_EQ(CurrencyManager::Instance->gemsCount, restored ? 70 : 30);
            EXPECT_EQ(CurrencyManager::Instance->extraLifeCount, restored ? 2 : 5);
            EXPECT_EQ(cloudRecord().Gems, restored ? 70 : 30);
            EXPECT_TRUE(cloudRecord().OldPlayerGemsAdded);
            // By now both sides count 12, so a second start must keep what the first one settled.
            EXPECT_EQ(game.restart().text("wallet.gems.count"), restored ? "70" : "30") << "and they stay";
        }
}

TEST(CloudSave, GemsOfADayPlayedSignedOutOutliveTheNextSignedInStart) {
    Game game;
    playAGame(game, 3);
    const std::string accounts = game.options.accountsFile;
    cutOffTheAccounts(game);
    game.restart();
    ASSERT_FALSE(PlayServiceManager::Instance->IsAuthenticated());
    game.tap("menu.gems_shop").tap("gems_shop.daily.take").wait(1).tap("gems_shop.close");
    // This game puts the device ahead of the account by question count, so the next start pushes,
    // and the gems taken while signed out go with it.
    playAGame(game, 2);
    ASSERT_EQ(game.text("wallet.gems.count"), "30");
    const std::string questions = game.stored("QUESTION_COUNT");

    game.options.accountsFile = accounts;
    game.restart().wait(0.1);
    ASSERT_TRUE(PlayServiceManager::Instance->IsAuthenticated());
    EXPECT_EQ(game.text("wallet.gems.count"), "30");
    EXPECT_EQ(game.stored("QUESTION_COUNT"), questions);
    EXPECT_EQ(cloudRecord().Gems, 30);
    EXPECT_EQ(std::to_string(cloudRecord().TotalQuestion), questions);
}

TEST(CloudSave, ASecondDeviceThatPlayedSignedOutKeepsItsGamesAtItsFirstSignIn) {
    Game game;
    playAGame(game, 1);
    const PlayerData firstDevice = cloudRecord();
    ASSERT_EQ(firstDevice.GamesTotal, 1);
    const std::string accounts = game.options.accountsFile;
    cutOffTheAccounts(game);
    game.restartIn(game.folder / "second device");
    game.tap("menu.gems_shop").tap("gems_shop.daily.take").wait(1).tap("gems_shop.close");
    for (const int questions : {3, 2, 1})
        playAGame(game, questions);
    const std::string questions = game.stored("QUESTION_COUNT");
    // The case needs the second device ahead. Records are not added together: the account ends
    // with the second device's 3 games, not with 4.
    ASSERT_GT(std::stoi(questions), firstDevice.TotalQuestion);

    game.options.accountsFile = accounts;
    game.restart().wait(0.1);
    ASSERT_TRUE(PlayServiceManager::Instance->IsAuthenticated());
    EXPECT_EQ(game.stored("QUESTION_COUNT"), questions);
    EXPECT_EQ(game.stored("GAMES_PLAYED"), "3");
    EXPECT_EQ(game.text("wallet.gems.count"), "30");
    EXPECT_EQ(std::to_string(cloudRecord().TotalQuestion), questions);
    EXPECT_EQ(cloudRecord().GamesTotal, 3);
    EXPECT_EQ(cloudRecord().Gems, 30);
}

TEST(CloudSave, APurchaseIsNotUndoneByTheRecordOfAnotherDeviceThatAnsweredMore) {
    Game game;
    playAGame(game, 3);
    const std::string firstDevice = game.options.dataDir;
    const std::string accounts = game.options.accountsFile;
    game.restartIn(game.folder / "second device");
    // The second device begins with the first one's 2000, and four games of one answer add 500
    // each, which makes 4000.
    for (int games = 0; games < 4; ++games)
        playAGame(game, 1);
    const PlayerData secondDevice = cloudRecord();
    ASSERT_EQ(secondDevice.TotalMoney, 4000);

    cutOffTheAccounts(game);
    game.restartIn(firstDevice);
    playAGame(game, 5);
    game.tap("menu.shop").tap("shop.item.bicycle").tap("property.buy");
    ASSERT_EQ(game.text("property.buy.label"), "It’s yours!");
    // Being behind is what makes the next start restore the other device's record, and with it a
    // smaller total of money.
    ASSERT_LT(std::stoi(game.stored("QUESTION_COUNT")), secondDevice.TotalQuestion);

    game.options.accountsFile = accounts;
    game.restart().wait(0.1);
    ASSERT_EQ(game.stored("QUESTION_COUNT"), std::to_string(secondDevice.TotalQuestion)) << "the record was restored";
    // The restored record has 4000, too little for the 5000 spent here (7000 less the 2000 still
    // available). So the device's greater total is kept while the question count comes from the
    // account, and the account gets the 7000 too.
    EXPECT_EQ(game.stored("TOTAL_MONEY_WIN_LONG"), "7000");
    game.tap("menu.shop");
    EXPECT_EQ(game.text("shop.count"), "1/30");
    EXPECT_EQ(game.text("shop.available.amount"), "2.000");
    EXPECT_EQ(game.log.count("Save Data Error!"), 0);
    EXPECT_EQ(cloudRecord().TotalMoney, 7000);
}

TEST(CloudSave, ARecordWithCountsBelowZeroShowsNoneOnTheMenu) {
    // Nine questions beat a new player's none, so the record is restored despite its values. With
    // the -3 wrong answers raised to 0, 12 right of 12 make 100%, where 12 of 9 would make 133%.
    Game game(withCloud({PlayerData{.TotalMoney = -500,
                                    .TotalQuestion = 9,
                                    .CorrectAnswers = 12,
                                    .WrongAnswers = -3,
                                    .GamesTotal = -2,
                                    .Wins = -1,
                                    .Last_iq = -40,
                                    .Games = {-14, -14, -14, 0, 0}}
                             .text()}));
    game.wait(0.1);
    EXPECT_EQ(game.text("stats.wins.value"), "0");
    EXPECT_EQ(game.text("stats.money.value"), "0");
    EXPECT_EQ(game.text("stats.correct.value"), "100%");
    EXPECT_FALSE(game.isShown("stats.iq.up"));
    for (const char* key : {"GAMES_PLAYED", "WINS", "WRONG_ANSWERS_COUNT", "LAST_IQ"})
        EXPECT_EQ(game.stored(key), "0") << key;
}

TEST(CloudSave, TextThatIsNoRecordRestoresNothingAndIsNotOverwritten) {
    Game game(withCloud({"\xFF{broken"}, {{"WINS", 2}}));
    // The new gem gives the game something to save, so an unchanged account shows that saving is
    // held back.
    CurrencyManager::Instance->AddGems(1);
    game.wait(0.1);
    EXPECT_EQ(game.stored("WINS"), "2");
    EXPECT_EQ(cloud(), std::vector<std::string>{"\xFF{broken"});
}

TEST(CloudSave, AConflictGoesToMoreQuestionsThenToTheOriginalAndNeverToDamage) {
    const auto record = [](int questions, int wins) {
        return PlayerData{.TotalQuestion = questions, .Wins = wins}.text();
    };
    // The first version is the original. Wins mark the version chosen, and since the device has no
    // questions of its own, the winner is restored: 6 over 5, the first of two sixes, and the
    // readable one on either side of damage.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{record(5, 1), record(6, 2)}, "2"},
        {{record(6, 1), record(6, 2)}, "1"},
        {{"?", record(1, 2)}, "2"},
        {{record(1, 1), "?"}, "1"},
        {{record(5, 1), record(9, 2), record(7, 3)}, "2"}};
    for (const auto& [versions, wins] : cases) {
        Game game(withCloud(versions));
        EXPECT_EQ(game.wait(0.1).stored("WINS"), wins) << versions.front();
        EXPECT_EQ(cloud().size(), 1u);
    }
}

TEST(CloudSave, ADeviceThatIsBehindDoesNotOverwriteOneThatPlayedMeanwhile) {
    Game game(withCloud({PlayerData{.TotalQuestion = 10}.text()}));
    game.wait(0.1);
    {
        local::LocalSavedGames otherDevice;
        otherDevice.read({saveName}, [](auto&&...) {});
        otherDevice.commit({saveName}, PlayerData{.TotalQuestion = 30}.text(), [](auto&&...) {});
    }
    // Two saves, so that the second cannot slip through after the first was refused. Had they
    // replaced the other device's record, the restart would find no 30 to restore.
    for (const int questions : {11, 12}) {
        PrefsController::setStastistic("QUESTION_COUNT", questions);
        PlayerDataSaveManager::Instance->SaveToDatabase();
        game.wait(0.1);
    }
    EXPECT_EQ(game.restart().stored("QUESTION_COUNT"), "30");
}

TEST(CloudSave, ARunThatStartedSignedOutNeverWritesButTheNextDoes) {
    Game game({.deployment = {{"sign_in", "prompt"}}});
    game.tap("menu.achievements").tap("sign_in.confirm").wait(0.1);
    // Signing in halfway does not let this run write, though it now has a user id. The gem stays
    // on the device, and the next start, signed in from the beginning, pushes it.
    CurrencyManager::Instance->AddGems(1);
    game.wait(0.1);
    EXPECT_TRUE(cloud().empty());

    game.restart().wait(0.1);
    EXPECT_EQ(cloudRecord().Gems, 21);
}

TEST(CloudSave, ThePickerListsTheSavedGameAndDeletesIt) {
    Game game;
    // A start with nothing played already saves a record, which gives the picker its row 0.
    game.wait(0.1);
    PlayerDataSaveManager::Instance->ShowSelectUI();
    EXPECT_EQ(game.text("saved_games.title"), "Select saved game");
    game.tap("saved_games.row.0.delete").tap("saved_games.close");
    EXPECT_TRUE(cloud().empty());
}

} // namespace
