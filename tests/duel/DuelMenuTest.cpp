/*
 * Covers what surrounds a duel: the menu with its record, the connection, the search, private
 * rooms and links that lead into a room. The tests set the state of the device and of `rooms`
 * first, then tap or open a link, and check what is on the screen, in the room or stored. Order
 * matters there: a peer that is to be found has to wait in its room before the player sets out.
 * Waits after a tap give panels and requests time to finish.
 */
#include "duel/PrivateRoomManager.h"
#include "tests/duel/Duel.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

std::vector<std::string> shownPanels() {
    std::vector<std::string> shown;
    for (const std::string panel : {"home", "choose", "join", "create"})
        if (const Node node = Scene::get().node("duel_menu." + panel); node.activeSelf())
            shown.push_back(node.scale() == Vec2{1, 1} ? panel : panel + " (scaled)");
    return shown;
}

Game& openPanel(Game& game, const std::string& panel) {
    // The panels change one after the other, and each wait lets a change finish before the next
    // tap.
    return game.tap("duel_menu.friend").wait(1).tap("duel_menu.choose." + panel).wait(1);
}

TEST(DuelMenu, ShowsTheRecordInEitherDirection) {
    for (const auto& [language, table] : {std::pair{"English", "ltr"}, {"Arabic", "rtl"}}) {
        Duel game({.stored = {{"language", language},
                              {"DUEL_GAMES_PLAYED", 9},
                              {"DUEL_GAMES_WINS", 2},
                              {"DUEL_GAMES_LOSE", 1},
                              {"DUEL_GAMES_WRONG", 7}}});
        const Driver::Dump seen = game.dump();
        const std::string prefix = std::string("duel_menu.stats.") + table;
        // Played is the sum of wins and losses, 2 + 1 = 3, and not the stored 9. The rate is 2 of
        // 3, cut off to 66%.
        EXPECT_EQ(seen.texts.at(prefix + ".played"), "3");
        EXPECT_EQ(seen.texts.at(prefix + ".wrong"), "7");
        EXPECT_EQ(seen.texts.at("duel_menu.stats.rate.percent"), "66%");
        // Exactly one of the two tables may be visible, so the two values have to differ.
        EXPECT_NE(game.isShown("duel_menu.stats.ltr.wins"), game.isShown("duel_menu.stats.rtl.wins"));
        EXPECT_THAT(seen.clipped, IsEmpty());
    }
}

TEST(DuelMenu, StaysClosedWhileOffline) {
    Game game;
    game.device.online = false;
    game.tap("menu.duel").wait(0.5);
    EXPECT_FALSE(game.isShown("duel_menu"));
    EXPECT_EQ(game.text("toast.text"), "Disconnected from the Server. Check your internet connection!");
}

TEST(DuelMenu, WaitsBehindTheSignInAndSoDoesAnInvitation) {
    Game game({.deployment = {{"sign_in", "prompt"}}});
    game.link("corvantiske://redirect?room=AB12CD");
    game.tap("sign_in.cancel").tap("menu.duel");
    // The sign-in was cancelled once, and still neither the link nor the button has opened a
    // connection. Confirming it below brings both the menu and the connection.
    EXPECT_TRUE(game.rooms.isClosed());
    game.tap("sign_in.confirm").waitFor("duel_menu.back", 1).waitUntil([&] { return game.rooms.isReady(); }, 1);
}

TEST(DuelMenu, ReconnectsUntilItIsClosed) {
    Duel game;
    game.device.online = false;
    game.rooms.dropConnection();
    game.wait(10);
    EXPECT_FALSE(game.canTap("duel_menu.play"));
    EXPECT_TRUE(game.isShown("duel_menu.play.connecting"));
    game.device.online = true;
    // The game has to retry by itself within 3.5 seconds of the device being online again.
    game.waitFor("duel_menu.play", 3.5);

    // The menu is left half a second after the drop. A retry that was still pending would have
    // opened the connection within the ten seconds.
    game.rooms.dropConnection();
    game.wait(0.5).back();
    game.wait(10);
    EXPECT_TRUE(game.canTap("menu.play"));
    EXPECT_TRUE(game.rooms.isClosed());
}

TEST(DuelMenu, ALanguageChangeDisconnectsAndTheNextDuelIsInItsRegion) {
    Duel game;
    const std::string english = game.rooms.version();
    game.tap("duel_menu.play").wait(2).rooms.dropConnection();
    // The connection has to be ready again here, or the check for a closed one below would prove
    // nothing about the language.
    game.waitFor("menu.duel", 1).waitUntil([&] { return game.rooms.isReady(); });

    game.tap("menu.language").tap("language.row.Arabic").wait(2);
    EXPECT_TRUE(game.rooms.isClosed());
    // The button isn't there in every case, so it is tapped only when it can be.
    if (game.canTap("language.done"))
        game.tap("language.done");
    game.tap("menu.duel").waitFor("duel_menu.play");
    EXPECT_NE(game.rooms.version(), english);
}

TEST(DuelSearch, EndsWithACancelOrAPauseAndBringsNoBotAfterwards) {
    Duel game;
    // The cancel comes before the search has sent its request, so the request must not follow
    // later.
    game.tap("duel_menu.play").wait(0.5).tap("duel.cancel").wait(2);
    EXPECT_THAT(game.rooms.requests, testing::Not(Contains("join_random")));

    // The answer to this one comes after the cancel.
    game.rooms.peerWaits("Nora");
    game.tap("duel_menu.play").waitUntil([&] { return game.rooms.requests.back() == "join_random"; }).back();
    game.wait(1);
    EXPECT_FALSE(game.rooms.isInRoom());

    game.tap("duel_menu.play").wait(3).pause();
    game.wait(20).resume();
    // Time enough for a search that survived the pause to bring an opponent.
    game.wait(20);
    EXPECT_TRUE(game.canTap("duel_menu.play"));
    EXPECT_FALSE(game.rooms.isInRoom());
    // An empty string means that nothing was stored: none of the ended searches counts as a duel.
    EXPECT_EQ(game.stored("DUEL_GAMES_PLAYED"), "");

    game.rooms.takenNames = 2;
    game.meetBot().waitForAnswers();
}

TEST(PrivateRooms, TheOwnerWaitsWithoutABotAndPlaysAgainInTheSameRoom) {
    Duel game({.deployment = {{"links", Json::object({{"host", "play.example.com"}})}}});
    const std::string first = game.stored("DUEL_WITH_FRIEND_GENERATED_ROOM_ID");
    openPanel(game, "create").tap("duel_menu.create.renew").tap("duel_menu.create.copy");
    // The copy button is how the test learns the renewed code, which it needs for the link and the
    // room below.
    const std::string code = game.device.clipboardText;
    EXPECT_NE(code, first);
    game.tap("duel_menu.create.invite").wait(1);
    EXPECT_THAT(game.text("share.text"), EndsWith(": https://play.example.com/redirect?room=" + code));
    game.back();

    // A public search would have brought a bot in this time; the owner of a private room keeps
    // waiting for the friend.
    game.tap("duel_menu.create.start").wait(30);
    EXPECT_FALSE(game.isShown("duel.opponent"));
    EXPECT_FALSE(game.rooms.isRoomListed);
    game.rooms.peerEnters("Nora");
    game.waitForAnswers().rooms.peerLeaves();
    game.tap("duel_win.play_again").waitUntil([&] { return game.rooms.isInRoom(); });
    EXPECT_EQ(game.rooms.currentRoom()->name, code);

    game.restart();
    // The code outlives a restart, so an invitation sent earlier still fits.
    EXPECT_EQ(game.text("duel_menu.create.code"), code);
}

TEST(PrivateRooms, OnlyAValidCodeIsJoined) {
    Duel game;
    openPanel(game, "join").tap("duel_menu.join.paste");
    EXPECT_EQ(game.text("toast.text"), "The clipboard is empty!");
    game.device.clipboardText = " ab12cd\n";
    // The room is listed in capitals, while the clipboard holds small letters, a space and a line
    // break. The message about a full room so proves that the paste button trims and capitalises
    // the code.
    game.rooms.fullRooms = {"AB12CD"};
    game.wait(5).tap("duel_menu.join.paste").tap("duel_menu.join.connect").wait(2);
    EXPECT_EQ(game.text("toast.text"), "That room is full.");

    Scene::get().inputField("duel_menu.join.code").setText("");
    // Five characters aren't enough to connect; the sixth enables the button, and "xyz123" is
    // joined as XYZ123.
    game.tap("duel_menu.join.code").type("xyz12");
    EXPECT_FALSE(game.canTap("duel_menu.join.connect"));
    game.type("3");
    game.rooms.peerWaits("Nora", {}, "XYZ123");
    game.tap("duel_menu.join.connect").wait(2);
    EXPECT_EQ(game.text("duel.opponent.name"), "Nora");
    EXPECT_EQ(game.stored("DUEL_WITH_FRIEND_LAST_ROOM_ID"), "XYZ123");
}

TEST(PrivateRooms, TheJoinFieldTakesFromTheClipboardOnlyACode) {
    Duel game({.stored = {{"DUEL_WITH_FRIEND_LAST_ROOM_ID", "K7Q2ZX"}}});
    const InputField field = Scene::get().inputField("duel_menu.join.code");
    openPanel(game, "join");
    // Tapping the field takes the clipboard only if the whole text is six letters or digits. It is
    // stricter than the paste button: " AB12CD" is refused for its space. Otherwise the code of
    // the last room stays.
    const std::pair<std::string, std::string> cases[] = {
        {"", "K7Q2ZX"},        {"hello2you", "K7Q2ZX"}, {"AB12C", "K7Q2ZX"},  {"AB12CD EF34GH", "K7Q2ZX"},
        {" AB12CD", "K7Q2ZX"}, {"AB-2CD", "K7Q2ZX"},    {"ab12cd", "ab12cd"}, {"XY34ZW", "XY34ZW"},
    };
    for (const auto& [clipboard, shown] : cases) {
        game.device.clipboardText = clipboard;
        game.tap("duel_menu.join.code");
        EXPECT_EQ(field.text(), shown) << clipboard;
        EXPECT_TRUE(game.canTap("duel_menu.join.connect")) << clipboard;
        // Leaving the panel and coming back makes the next tap a fresh one for the next clipboard.
        game.tap("duel_menu.join.back").wait(1).tap("duel_menu.choose.join").wait(1);
    }
}

TEST(PrivateRooms, OnePanelIsLeftAfterAnySwitch) {
    Duel game;
    PrivateRoomManager& panels = *PrivateRoomManager::Instance;
    // The waits cut into the switches at different moments: 0.0 asks for the next panel at once,
    // 1.0 lets each switch finish.
    for (const double interruptedAfter : {0.0, 0.15, 0.3, 0.45, 1.0}) {
        panels.ShowJoinRoom();
        game.wait(interruptedAfter);
        panels.ShowCreateRoom();
        game.wait(interruptedAfter);
        panels.ShowMainMenu();
        game.wait(interruptedAfter);
        panels.ShowCreateRoom();
        // Asking twice for the same panel must not hide it or start it over.
        panels.ShowCreateRoom();
        game.wait(0.7);
        EXPECT_THAT(shownPanels(), ElementsAre("create")) << interruptedAfter;
    }
    // Back retraces the path from create to choose and then to home.
    for (const char* panel : {"choose", "home"}) {
        game.back();
        game.wait(0.7);
        EXPECT_THAT(shownPanels(), ElementsAre(panel));
    }
}

TEST(RoomLinks, TheOwnInvitationLeadsOutOfAGameAndIntoTheRoom) {
    Duel game;
    openPanel(game, "create").tap("duel_menu.create.invite").wait(1);
    const std::string invitation = game.text("share.text");
    game.back();
    game.tap("duel_menu.back").startClassic();

    // The friend waits in the room of the player's own code, so the link has a room to join.
    game.rooms.peerWaits("Nora", {}, game.stored("DUEL_WITH_FRIEND_GENERATED_ROOM_ID"));
    // Only the link is passed on, without the words before it. If the text had none, `find` would
    // return npos and `substr` would throw, which fails the test.
    game.link(invitation.substr(invitation.find("corvantiske://")));
    game.wait(3);
    EXPECT_TRUE(game.isShown("duel.opponent"));
    EXPECT_FALSE(game.isShown("game"));
    EXPECT_FALSE(game.isShown("room_link"));
}

TEST(RoomLinks, ADialogOfTheMenuGivesWayToTheDuel) {
    const std::pair<const char*, const char*> dialogs[] = {{"menu.settings", "settings"},
                                                           {"menu.language", "language"},
                                                           {"menu.mode_help", "game_mode"},
                                                           {"menu.leaderboards", "leaderboards"}};
    for (const auto& [button, dialog] : dialogs) {
        Game game;
        game.tap(button).wait(1).rooms.peerWaits("Nora", {}, "AB12CD");
        // Without an open dialog the last check would pass for nothing, so the test stops here.
        ASSERT_TRUE(game.isShown(dialog)) << dialog;
        game.link("corvantiske://redirect?room=AB12CD");
        EXPECT_TRUE(game.wait(3).isShown("duel.opponent")) << dialog;
        EXPECT_FALSE(game.isShown(dialog)) << dialog;
    }
}

TEST(RoomLinks, OneThatCannotConnectLeavesThePlayerOnAMenu) {
    Game game;
    // The device is offline in the first case, which ends on the main menu. In the second only the
    // servers are out of reach, and the player gets as far as the duel menu.
    game.startClassic().device.online = false;
    game.link("corvantiske://redirect?room=AB12CD");
    game.waitFor("menu.play", 2);

    game.device.online = true;
    game.rooms.isReachable = false;
    game.link("corvantiske://redirect?room=AB12CD");
    game.waitFor("duel_menu.back", 2);
}

} // namespace
