/*
 * Wires the duel menu: the player's statistics, the search for an opponent and the private rooms
 * played with a friend. Each part fills a View from the scene, adds its manager and connects the
 * buttons. Some buttons get handlers from more than one part, so the code counts on onClick adding
 * a handler and not replacing the earlier one. The main menu's manager is looked up at the end, so
 * it must have been wired before.
 */
#include "app/wiring/Wiring.h"
#include "duel/NetworkController.h"
#include "duel/PrivateRoomManager.h"
#include "duel/StatisticManager.h"
#include "foundation/AudioManager.h"
#include "foundation/ui/AutoPasteInputField.h"
#include "foundation/ui/Progress.h"
#include "foundation/ui/UIAnimation.h"
#include "shell/MainMenuButtonManager.h"

namespace {

// The two tables differ in layout but not in the names of their children, so one function reads
// both. A row added to one table must be added to the other under the same name.
StatisticManager::Rows rows(const Node& table) {
    return {
        .statistic_row_1 = table.child("answers_row"),
        .statistic_games_played = table.child("played_row"),
        .statistic_games_loses = table.child("results_row"),
        .duel_games_played = table.child<Text>("played"),
        .duel_wins = table.child<Text>("wins"),
        .duel_lose = table.child<Text>("losses"),
        .duel_correct = table.child<Text>("correct"),
        .duel_wrong = table.child<Text>("wrong"),
    };
}

void statistics(Scene& scene) {
    const Progress::View ring{
        .field = scene.image("duel_menu.stats.rate.ring"),
        .text = scene.text("duel_menu.stats.rate.percent"),
        .dot_end = scene.node("duel_menu.stats.rate.dot_end"),
        .dot_begin = scene.node("duel_menu.stats.rate.dot_begin"),
    };
    // The manager gets both tables, one for each reading direction, and the progress ring, which
    // is added as a component of its own while the View is being filled.
    const StatisticManager::View view{
        .player_name = scene.text("duel_menu.name"),
        .progress = &scene.add<Progress>("duel_menu.stats.rate", ring),
        .leftToRight = rows(scene.node("duel_menu.stats.ltr")),
        .arab = rows(scene.node("duel_menu.stats.rtl")),
    };
    scene.add<StatisticManager>("managers", view);
}

void matchmaking(Scene& scene) {
    using Type = UIAnimation::AnimationType;
    // Both icon animations are created with autoStartAnimation off, so they rest until something
    // starts them; the manager holds the pointers to do it. The friend button is handed over here
    // as well, although its click is connected in privateRooms.
    const NetworkController::View view{
        .duelGameButton = scene.button("duel_menu.play"),
        .DuelWithFriendGameButton = scene.button("duel_menu.friend"),
        .duelConnectionAnimation = scene.node("duel_menu.play.connecting"),
        .DuelWithFriendConnectionAnimation = scene.node("duel_menu.friend.connecting"),
        .DuelButtonIconAnimation = &scene.add<UIAnimation>(
            "duel_menu.play.icon", {.animationType = Type::Heartbeat, .autoStartAnimation = false}),
        .DuelWithFriendButtonIconAnimation = &scene.add<UIAnimation>(
            "duel_menu.friend.icon", {.animationType = Type::SimplePopUp, .autoStartAnimation = false}),
        .playerSearchText = scene.text("duel.search.text"),
    };
    auto& network = scene.add<NetworkController>("managers", view);
    // The capture reaches the component itself, which stays in the scene after this function has
    // returned. A local such as `view` must not be used in these handlers, because it would be
    // gone by the first click.
    scene.button("duel_menu.play").onClick([&] { network.PlayGlobal(); });
    scene.button("duel.cancel").onClick([&] { network.onCancelButtonClick(); });
    // The win and the lose dialog each have their own button for another game. The name is only
    // used to find it, so the handler does not need to keep it.
    for (const std::string dialog : {"duel_win", "duel_lose"})
        scene.button(dialog + ".play_again").onClick([&] { network.PlayAgain(); });
}

// Moves between four panels: home, choose, join and create. Both "back" buttons of join and create
// lead to choose, and the one of choose leads home.
void privateRooms(Scene& scene) {
    const PrivateRoomManager::View view{
        .mainMenuPanel = scene.node("duel_menu.home"),
        .chooseConnectionPanel = scene.node("duel_menu.choose"),
        .joinRoomPanel = scene.node("duel_menu.join"),
        .createRoomPanel = scene.node("duel_menu.create"),
        .roomIdInput = scene.inputField("duel_menu.join.code"),
        .connectButton = scene.button("duel_menu.join.connect"),
        .roomIdText = scene.text("duel_menu.create.code"),
        .RoomConnectionBlockUi = scene.node("room_link"),
    };
    auto& rooms = scene.add<PrivateRoomManager>("managers", view);
    scene.button("duel_menu.friend").onClick([&] { rooms.ShowChooseConnection(); });
    scene.button("duel_menu.choose.back").onClick([&] { rooms.ShowMainMenu(); });
    scene.button("duel_menu.choose.create").onClick([&] { rooms.ShowCreateRoom(); });
    scene.button("duel_menu.choose.join").onClick([&] { rooms.ShowJoinRoom(); });

    // From here the create panel: the code can be renewed, copied or sent to a friend, and "start"
    // opens the game on it.
    scene.button("duel_menu.create.back").onClick([&] { rooms.ShowChooseConnection(); });
    scene.button("duel_menu.create.renew").onClick([&] { rooms.CreateNewRoomId(); });
    scene.button("duel_menu.create.copy").onClick([&] { rooms.CopyRoomIdToClipboard(); });
    scene.button("duel_menu.create.invite").onClick([&] { rooms.ShareRoomIdToFriend(); });
    scene.button("duel_menu.create.start").onClick([&] { rooms.CreateGameWithFriend(); });

    // From here the join panel: the button and a submit from the code field end in the same call,
    // so typing the code and confirming it is enough.
    scene.button("duel_menu.join.back").onClick([&] { rooms.ShowChooseConnection(); });
    scene.button("duel_menu.join.paste").onClick([&] { rooms.PasteRoomIdFromClipboard(); });
    view.connectButton.onClick([&] { rooms.JoinGameWithFriend(); });
    view.roomIdInput.onSubmit([&] { rooms.JoinGameWithFriend(); });
    // The field and its filter go together: IsRoomCode decides which text the component accepts as
    // a code.
    scene.add<AutoPasteInputField>("duel_menu.join.code",
                                   {.inputField = view.roomIdInput, .accepts = PrivateRoomManager::IsRoomCode});

    // The next visit starts from the first panel.
    for (const char* wayOut : {"duel_menu.back", "duel_win.exit", "duel_lose.exit", "duel_give_up.confirm"})
        scene.button(wayOut).onClick([&] { rooms.ShowMainMenu(); });
    // Adds the click sound as a separate handler to the buttons listed. The audio manager is
    // looked up at each click, not captured here.
    for (const std::string silent :
         {"friend", "choose.back", "choose.create", "choose.join", "create.back", "create.copy", "join.back"})
        scene.button("duel_menu." + silent).onClick([] { AudioManager::Instance->playClick(); });
}

} // namespace

void Wiring::duelMenu(Scene& scene) {
    statistics(scene);
    matchmaking(scene);
    privateRooms(scene);

    // Fetched, not added: the component must already be on the "managers" node when this runs. The
    // same method opens and closes the duel menu, depending on its argument.
    auto& menu = scene.component<MainMenuButtonManager>("managers");
    scene.button("menu.duel").onClick([&] { menu.OpenDuel(true); });
    scene.button("duel_menu.back").onClick([&] { menu.OpenDuel(false); });
}
