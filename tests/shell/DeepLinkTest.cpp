/*
 * Sends links into the game in the ways they can arrive, at launch, late, while it runs and from a
 * second start, and checks what each leads to. An event link leaves a pending notification that is
 * handed out once, while a room link has its code checked, waits for the sign-in and then
 * connects. The handler is reached through one shared Instance, so its flag carries over from one
 * link to the next unless a test clears it.
 */
#include "duel/NetworkController.h"
#include "platform/desktop/SingleInstance.h"
#include "shell/DeepLinkHandler.h"
#include "tests/support/Game.h"
#include "tests/support/Program.h"
#include "tests/support/Pump.h"

#include <gmock/gmock.h>

namespace {

GameSetup startedBy(const std::string& link) {
    return {.adjust = [link](Options& options, Surroundings&) { options.link = link; }};
}

TEST(Links, AnEventLinkNamesItsEventByIdOrByData) {
    // A non-empty `id` is put behind "event_". Without one, `data` is percent-decoded, `%38` being
    // 8, and has to be an event's name already. Keys are case-sensitive, and a link that names no
    // event still sets `isDeepLink`.
    const std::pair<const char*, const char*> cases[] = {{"?id=7&x=1", "event_7"},
                                                         {"?data=event_7", "event_7"},
                                                         {"?id=&data=event_%38", "event_8"},
                                                         {"?id=1=2&id=3", "event_3"},
                                                         {"?data=room_7", ""},
                                                         {"?ID=7", ""},
                                                         {"", ""}};
    Game game;
    DeepLinkHandler& links = *DeepLinkHandler::Instance;
    for (const auto& [query, pending] : cases) {
        links.isDeepLink = false;
        links.OnDeepLinkReceived(std::string("corvantiske://event") + query);
        EXPECT_TRUE(links.isDeepLink);
        EXPECT_EQ(links.ConsumePendingEventNotification(), pending) << query;
        EXPECT_EQ(links.ConsumePendingEventNotification(), "");
    }
}

TEST(Links, ABadRoomCodeIsExplainedAndChangesNothing) {
    // Length is checked before the characters and counted in characters, not bytes: K7Q2ZÄ is six
    // of them in seven bytes, so the complaint is about Ä, while K7Q2ZXÄ has seven and fails on
    // its length. A byte that is not UTF-8 is shown as U+FFFD.
    const std::pair<const char*, const char*> cases[] = {{"?room=K7Q2Z", "Room ID must be 6 characters long"},
                                                         {"?room=K7q2ZX", "Invalid character in Room ID: q"},
                                                         {"?room=K7Q2ZÄ", "Invalid character in Room ID: Ä"},
                                                         {"?room=K7%C3%842ZX", "Invalid character in Room ID: Ä"},
                                                         {"?room=K7Q2ZXÄ", "Room ID must be 6 characters long"},
                                                         {"?room=K7Q2Z%FF", "Invalid character in Room ID: \uFFFD"},
                                                         {"?room=", "Room id is empty"}};
    Game game;
    for (const auto& [query, message] : cases) {
        game.link(std::string("corvantiske://redirect") + query);
        EXPECT_EQ(game.wait(3).text("toast.text"), message);
    }
    EXPECT_FALSE(DeepLinkHandler::Instance->isDeepLink);
}

TEST(Links, ARoomLinkWaitsForTheSignInAndGivesTheMenuBackWithoutOne) {
    Game game({.deployment = {{"sign_in", "prompt"}}});
    game.link("corvantiske://redirect?room=K7Q2ZX");
    game.tap("sign_in.cancel").waitFor("menu.play", 2);

    // The refusal is not remembered: the same link brings the prompt up again.
    game.link("corvantiske://redirect?room=K7Q2ZX");
    game.tap("sign_in.confirm").waitUntil([] { return NetworkController::Instance->IsConnected(); });
    EXPECT_FALSE(game.isShown("menu"));
}

TEST(Links, TheLaunchLinkIsFollowedOnceAndKeepsTheFirstGameAway) {
    GameSetup setup = startedBy("corvantiske://event?id=1");
    setup.newPlayer = true;
    Game game(setup);
    EXPECT_TRUE(game.wait(1).isShown("menu"));
    game.link("corvantiske://event?id=2");
    // Looking again must not find the launch link a second time, so event_1 is still logged once.
    DeepLinkHandler::Instance->CheckDeepLink();
    EXPECT_EQ(game.wait(3).log.count("pendingEventNotification=event_1"), 1);
}

TEST(Links, ALaunchLinkThatComesLateIsFoundByTheDelayedCheck) {
    Game game;
    game.wait(1.2);
    // Two attempts have already come up empty by now, so the third is the one to find it. After
    // the restart no link comes, and the checks stop after five instead of running on.
    Launch::get().intent.link = "corvantiske://event?id=2";
    EXPECT_TRUE(game.wait(2).log.contains("Delayed check found URL (attempt 3): corvantiske://event?id=2"));
    EXPECT_TRUE(game.restart().wait(2.7).log.contains("Delayed check gave up after 5 attempts"));
}

TEST(Links, ASecondStartHandsItsLinkToTheRunningGameWhichComesForward) {
    // Deeper than a socket's path may be.
    Game game({.adjust = [](Options& options, Surroundings&) { options.dataDir += "/" + std::string(150, 'd'); }});
    const desktop::SingleInstance instance(game.options.dataDir);
    const auto laterStarts = instance.listen();
    game.pause();

    const Program second({"corvantiske://join", "--data-dir", game.options.dataDir});
    // Pumped while waiting, because the second start hands its link to this very process. The
    // toast about an empty room then proves that the link crossed, and the tappable menu that the
    // paused game came forward.
    ASSERT_TRUE(pumpUntil([&] { return second.hasEnded(); }));
    EXPECT_EQ(second.exitStatus(), 0);
    EXPECT_EQ(game.wait(0.5).text("toast.text"), "Room id is empty");
    EXPECT_TRUE(game.canTap("menu.play"));
}

TEST(Links, NothingFromOutsideBreaksTheGameOrOpensAnythingButAWebAddress) {
    const std::string huge(200'000, 'A');
    // The input with a zero byte is given its length of 6, as it would otherwise end at that byte.
    const std::string inputs[] = {"file:///etc/passwd",
                                  "javascript:alert(1)",
                                  "no link",
                                  "%",
                                  std::string("\xFF\0\n{0}", 6),
                                  "@@@@@",
                                  "event_",
                                  "event_99999999999999999999",
                                  huge,
                                  "corvantiske://x?room=" + huge,
                                  "corvantiske://event?id=" + huge,
                                  "corvantiske://event?id=%00%FF"};
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.substr(0, 40));
        Game game({.adjust = [&](Options& options, Surroundings&) {
            options.link = options.extras["update_link"] = input;
            options.notification = input;
        }});
        game.link(input);
        EXPECT_TRUE(game.wait(1).canTap("menu.play"));
        EXPECT_THAT(game.browser.opened, testing::IsEmpty());
    }
    // A web address is opened, so the empty lists above come from refusing the inputs and not from
    // a browser that is never asked.
    Game game(
        {.adjust = [](Options& options, Surroundings&) { options.extras["update_link"] = "https://a.example/new"; }});
    EXPECT_THAT(game.browser.opened, testing::ElementsAre("https://a.example/new"));
}

} // namespace
