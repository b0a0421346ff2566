/*
 * Plays a whole game through the Game fixture and checks sign-in, achievements, leaderboards and
 * avatar pictures by reading back the scene, the stored preferences, the log and the account
 * records. Wins and scores are reported to the managers or earned by playing. The managers are
 * reached through their Instance, so a Game has to be alive first. A restart begins a new run over
 * the kept data, which tells saved state from state in memory. Where pictures come from the web,
 * FakeWeb holds a request until the test answers it.
 */
#include "foundation/PrefsController.h"
#include "platform/Pictures.h"
#include "platform/desktop/Disk.h"
#include "platform/local/Accounts.h"
#include "platform/local/Catalogue.h"
#include "platform/local/LocalGameServices.h"
#include "shell/MainMenuManager.h"
#include "shell/PlayServiceManager.h"
#include "tests/support/FakeWeb.h"
#include "tests/support/Game.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

using Steps = std::map<std::string, std::int64_t>;

// With this deployment a start does not sign in by itself: it logs "Login failed", and the player
// has to confirm the prompt.
const Json::Object byPrompt{{"sign_in", "prompt"}};

// Returns the steps recorded for the signed-in user. An achievement without a record is left out,
// so comparing the whole map also proves that nothing else was unlocked.
Steps achievements() {
    Steps reached;
    // The prefix is cut off by its length, unchecked: an id achievement_iq_150 becomes iq_150.
    for (const auto& entry : local::Catalogue::achievements())
        if (const auto steps = local::Accounts::get().value(PlayServiceManager::Instance->GetUserId(), entry.id))
            reached[entry.id.substr(std::string_view("achievement_").size())] = *steps;
    return reached;
}

TEST(GameServices, ThePromptRunsOnlyTheLatestActionAndOnlyAfterASignIn) {
    Game game({.deployment = byPrompt});
    EXPECT_TRUE(game.log.contains("Login failed"));
    game.tap("menu.leaderboards").tap("sign_in.cancel").wait(1);
    EXPECT_FALSE(PlayServiceManager::Instance->IsAuthenticated());

    game.tap("menu.leaderboards");
    // Comes while the prompt of the first request is still open and takes that request's place, so
    // one confirmation opens the achievements and no leaderboards.
    PlayServiceManager::Instance->ShowAchievementsUI();
    game.tap("sign_in.confirm").wait(1);
    EXPECT_TRUE(game.isShown("achievements"));
    EXPECT_FALSE(game.isShown("leaderboards"));
    EXPECT_FALSE(game.isShown("sign_in"));
    EXPECT_THAT(Scene::get().image("menu.account.avatar").sprite().path(), testing::HasSubstr("avatars/01"));

    const std::string id = game.stored("GAME_USER_ID");
    EXPECT_EQ(GameServices::get().player()->id, id);
    game.restart();
    // The deployment still asks by prompt, yet the player must be known again without one. value()
    // throws if nobody is signed in.
    EXPECT_EQ(GameServices::get().player().value().id, id);
}

TEST(GameServices, ADamagedAccountsFileIsSetAside) {
    Game game({.adjust = [](Options& options, Surroundings&) {
        desktop::Disk::replace(options.accountsFile, std::string(5000, 'x'));
    }});
    EXPECT_TRUE(PlayServiceManager::Instance->IsAuthenticated());
    EXPECT_TRUE(std::filesystem::exists(game.options.accountsFile + ".damaged"));
}

TEST(GameServices, AFailedSignInLeavesTheMenuUsableAndSaysSo) {
    // A directory at the accounts path cannot be opened or replaced as a file, whatever rights the
    // user has, so the sign-in fails reliably.
    Game game(
        {.adjust = [](Options& options, Surroundings&) { std::filesystem::create_directory(options.accountsFile); }});
    game.tap("menu.leaderboards").tap("sign_in.confirm");
    game.waitUntil([&] { return game.text("toast.text") == "Google Play Authentication failed! Try restart game."; });
    PlayServiceManager::Instance->increaseLeaderbordDuels();
    EXPECT_EQ(PlayServiceManager::Instance->getDuelScore(), 0);
    EXPECT_TRUE(game.canTap("menu.play"));
}

TEST(GameServices, AGameUnlocksWhatItReaches) {
    Game game;
    game.startClassic().answerCorrectly(8).walkAway().tap("end.skip_bonus").wait(1);
    Steps reached = achievements();
    // The comparison below is exact, so the iq_ entries have to go first; they have a test of
    // their own.
    std::erase_if(reached, [](const auto& entry) { return entry.first.starts_with("iq_"); });
    EXPECT_EQ(reached, (Steps{{"first_100", 1}, {"first_1000", 1}, {"the_first_fireproof", 1}, {"first_10000", 1}}));
    EXPECT_EQ(PlayServiceManager::Instance->getScoreSingle(), 12500);
}

TEST(GameServices, AnIqUnlocksTheThresholdsThatItExceeds) {
    Game game;
    // A threshold has to be exceeded, not merely reached: 150 unlocks nothing, while 171 passes
    // 150, 160 and 170 in one call.
    MainMenuManager::Instance->CheckIQAchievement(150);
    EXPECT_EQ(achievements(), Steps{});
    MainMenuManager::Instance->CheckIQAchievement(171);
    EXPECT_EQ(achievements(), (Steps{{"iq_150", 1}, {"iq_160", 1}, {"iq_170", 1}}));
}

TEST(GameServices, DuelResultsAddUpAcrossRuns) {
    Game game;
    // Seven wins in each of two runs make 14, and 14 results of 30 points make 420. The restart
    // forces the second run to add to what was saved. beginner and intermediate stop at 1 and 10
    // steps despite the 14 wins.
    for (int run = 0; run < 2; ++run) {
        for (int win = 0; win < 7; ++win) {
            PlayServiceManager::Instance->increaseLeaderbordDuels();
            PlayServiceManager::Instance->sendToLeadbordOnline(30);
            game.wait(0.1);
        }
        game.restart();
    }
    EXPECT_EQ(game.text("stats.duels.value"), "14");
    EXPECT_EQ(PlayServiceManager::Instance->getScoreOnline(), 420);
    EXPECT_EQ(achievements(), (Steps{{"beginner", 1},
                                     {"intermediate", 10},
                                     {"fighter", 14},
                                     {"master", 14},
                                     {"legend", 14},
                                     {"online_mode_god", 2}}));
    EXPECT_TRUE(game.isShown("menu.account.wreath1"));
}

TEST(GameServices, WinningsReachTheirLeaderboard) {
    Game game({.stored = {{"TOTAL_MONEY_WIN_LONG", "200"}}});
    PrefsController::increaseTotalScoreSingle(500);
    game.tap("menu.leaderboards").wait(1);
    EXPECT_THAT(game.text("leaderboards.row.0.score"), testing::EndsWith("700"));
}

TEST(GameServices, TheScreensShowEveryProfileWithItsBestScore) {
    Game game({.adjust = [](Options& options, Surroundings&) { options.profile = "<b>Nora'"; }});
    PlayServiceManager::Instance->increaseLeaderbordDuels();
    PlayServiceManager::Instance->sendToLeadbordDuelWins(9);
    // The lower result comes second, so a board that kept the latest value instead of the best
    // would show 3.
    PlayServiceManager::Instance->sendToLeadbordDuelWins(3);
    game.options.profile = "Omar";
    // The second profile gets its own data directory while accountsFile stays as it was, and the
    // scores of both profiles must still appear on one board.
    game.options.dataDir = game.folder / "omar";
    game.restart();

    GameServices::get().showLeaderboards();
    game.tap("leaderboards.tab.1").wait(0.5);
    auto seen = game.dump().texts;
    EXPECT_EQ(seen["leaderboards.row.0.name"], "<b>Nora'");
    EXPECT_EQ(seen["leaderboards.row.0.score"], "9");
    EXPECT_EQ(seen["leaderboards.row.1.name"], "Omar");
    EXPECT_EQ(seen["leaderboards.row.1.rank"], "2");

    game.tap("leaderboards.close");
    GameServices::get().showAchievements();
    seen = game.wait(0.5).dump().texts;
    EXPECT_EQ(seen["achievements.count"], "0 / 22");
    EXPECT_EQ(seen["achievements.row.11.title"], "First victory");
    EXPECT_EQ(seen["achievements.row.11.holders.0.name"], "<b>Nora'");
}

TEST(GameServices, ArabicRowsAreDrawnFromTheRightSoThatTheirNumbersReadRight) {
    Game game({.adjust = [](Options&, Surroundings& around) { around.device.known.systemLanguage = "Arabic"; }});
    game.tap("menu.achievements");
    EXPECT_TRUE(Scene::get().text("achievements.row.17.text").rightToLeft());
}

TEST(GameServices, AnAvatarThatFailsToDownloadIsTriedAgainLater) {
    // A player whose picture lies on the web. The object is declared before the game, so it exists
    // when the game starts and, locals being destroyed in reverse order, outlives it.
    struct WebAvatar : local::LocalGameServices {
        WebAvatar() : LocalGameServices("default", true) {}
        const std::optional<Player>& player() const override { return someone; }
        std::optional<Player> someone = Player{"1", "Nora", "https://pictures.example/nora=s96"};
    } services;
    FakeWeb web;
    Game game({.deployment = {{"avatars", Json::object({{"hosts", Json::array({"pictures.example"})}})}}});
    game.waitUntil([&] { return web.openRequests() == 1; });
    EXPECT_EQ(web.requests.back().url, "https://pictures.example/nora");
    // Bytes that are no picture count as a failed download. The failure must not be remembered, or
    // the later call would send no request for the second answer.
    web.answer("not a picture");
    game.wait(0.1);
    EXPECT_THAT(Scene::get().image("menu.account.avatar").sprite().path(), testing::HasSubstr("avatars/default"));

    PlayServiceManager::Instance->LoadPlayerAvatar();
    web.answer(desktop::Disk::read(game.options.assetsDir + "/images/share/en.png").value());
    game.wait(0.1);
    EXPECT_TRUE(PlayServiceManager::Instance->isAvatarLoaded);
}

TEST(Pictures, OnlyPackagedPicturesAndTheDeploymentsAvatarHostsAreFetched) {
    FakeWeb web;
    Game game({.deployment = {{"avatars", Json::object({{"hosts", Json::array({"Pictures.Example"})}})}}});
    // Shown is a sprite from the package, Missing an empty sprite without request or refusal,
    // Refused an empty sprite with one log entry, Fetched exactly one web request.
    enum Outcome { Shown, Missing, Refused, Fetched };
    const std::string refusal = "neither packaged nor on an avatar host";
    const std::string local = "127.0.0.1:9/";
    // Some refused addresses carry the configured name where it is not the host: at the start of a
    // longer name, before an @ or in the query. Others fail on the scheme or the port; 443 passes
    // because it is the default of https.
    const std::pair<std::string, Outcome> cases[] = {
        {Pictures::packagedAddress("avatars/03"), Shown},
        {Pictures::packagedAddress("../db/items/images/castle"), Missing},
        {"file://" + game.options.assetsDir + "/images/share/en.png", Refused},
        {"", Refused},
        {"http://" + local + "avatar.png", Refused},
        {"http://pictures.example/nora", Refused},
        {"https://pictures.example.elsewhere.test/nora", Refused},
        {"https://pictures.example@" + local + "nora", Refused},
        {"https://" + local + "?https://pictures.example/", Refused},
        {"https://pictures.example:8443/nora", Refused},
        {"https://pictures.example:80/nora", Refused},
        {"https://pictures.example:443/nora", Fetched},
        {"https://PICTURES.example/nora.png", Fetched},
    };
    for (const auto& [address, outcome] : cases) {
        // Requests and log entries pile up over the loop, so a case is judged by the difference
        // from these counts.
        const std::size_t requests = web.requests.size();
        const int refusals = game.log.count(refusal);
        // Stays empty until the callback has run, which keeps an answer with an empty sprite apart
        // from no answer yet.
        std::optional<Sprite> picture;
        Pictures::download(address, [&](Sprite answer) { picture = answer; });
        if (outcome == Fetched)
            web.answer("not a picture");
        game.waitUntil([&] { return picture.has_value(); });
        EXPECT_EQ(static_cast<bool>(*picture), outcome == Shown) << address;
        EXPECT_EQ(web.requests.size() - requests, outcome == Fetched ? 1 : 0) << address;
        EXPECT_EQ(game.log.count(refusal) - refusals, outcome == Refused ? 1 : 0) << address;
    }
    EXPECT_EQ(web.requests.back().url, "https://PICTURES.example/nora.png");
    // Redirects are held to the same rule as first addresses. The reference points into the last
    // request, so no further request may be made while it is used.
    const auto& mayRedirectTo = web.requests.back().mayRedirectTo;
    ASSERT_TRUE(mayRedirectTo);
    EXPECT_TRUE(mayRedirectTo("https://pictures.example/elsewhere.png"));
    for (const char* elsewhere : {"https://elsewhere.test/nora.png", "http://pictures.example/nora.png",
                                  "https://pictures.example:8443/nora.png", "https://127.0.0.1/nora.png"})
        EXPECT_FALSE(mayRedirectTo(elsewhere)) << elsewhere;
    EXPECT_EQ(game.log.count(local), 0) << "a refused address stays out of the log";
}

} // namespace
