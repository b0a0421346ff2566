/*
 * Takes the player from connecting to the room service, through the search for an opponent, to the
 * start of a duel. A button or deep link leads through canSearch, prepareSearch and enterSearch to
 * a delayed join; the room callbacks then create a room, meet a player or bring in a bot.
 * CURRENT_STATE ties these together: callbacks and routines that finish late check it for Seaching
 * before they act. A lost connection starts a loop that reconnects.
 */
#include "duel/NetworkController.h"

#include "duel/LocalPlayer.h"
#include "duel/OnlineGameEvent.h"
#include "duel/OnlineGameManager.h"
#include "duel/OnlineQuestionManager.h"
#include "duel/PrivateRoomManager.h"
#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/LanguageManager.h"
#include "foundation/Log.h"
#include "foundation/PrefsController.h"
#include "foundation/Toast.h"
#include "foundation/ui/UIAnimation.h"
#include "platform/Device.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "quiz/Parser.h"
#include "shell/PlayServiceManager.h"

#include <array>

namespace {

using State = ONLINE_GAME_STATE;

// Indexed by the state's numeric value, so the order must follow ONLINE_GAME_STATE; a state
// without a name here makes at() throw in changeCurrentState.
constexpr std::array stateNames{"EmptyState", "GameStarted", "GameOver",    "GameDisconected",
                                "LeftRoom",   "Seaching",    "AppLostFocus"};

void setIcon(UIAnimation& icon, bool lively, Color dimmed) {
    Image(icon.node()).setColor(lively ? Color{} : dimmed);
    icon.autoStartAnimation = lively;
    if (lively)
        icon.PlayAnimation();
    else
        icon.StopAnimation();
}

} // namespace

bool NetworkController::IsConnected() const {
    return Rooms::get().isReady();
}

bool NetworkController::CheckInternetConnection() const {
    return Device::get().isInternetReachable();
}

bool NetworkController::IsAllConnectionReady() const {
    return CheckInternetConnection() && PlayServiceManager::Instance->IsAuthenticated() && IsConnected();
}

// Both early exits go through endLinkConnection, so a deep link that cannot connect does not leave
// its blocking overlay up. Nothing happens if the connection is already ready.
void NetworkController::Connect() {
    if (!CheckInternetConnection() || !PlayServiceManager::Instance->IsAuthenticated()) {
        Toast::Instance->ToastOnlineDisconect();
        return endLinkConnection();
    }
    const LanguageManager::Language& language = LanguageManager::Instance->GetCurrentLanguage();
    if (language.NetworkFixedRegion.empty() || language.NetworkAppVersion.empty())
        return endLinkConnection();
    if (!IsConnected())
        Rooms::get().connect(language.NetworkFixedRegion, language.NetworkAppVersion);
}

void NetworkController::ConnectToRoomByDeepLink() {
    // Only a new connection leads on to the room, and an earlier attempt may have got through since the link came.
    Disconnect();
    // Set before Connect, whose failure paths clear it and whose success is picked up in
    // onConnected.
    isConnectionByDeepLink = true;
    Connect();
}

void NetworkController::endLinkConnection() {
    isConnectionByDeepLink = false;
    PrivateRoomManager::Instance->ShowRoomConnectionBlockUI(false);
}

void NetworkController::Disconnect() {
    // Without this, a loop still waiting from an earlier loss would reconnect after a deliberate
    // disconnect.
    reconnectLoop.stop();
    Rooms::get().disconnect();
}

void NetworkController::onConnected() {
    const Rooms& rooms = Rooms::get();
    Log::D("Photon connected to server region: " + rooms.region() + " , appVersion=" + rooms.version());
    PlayServiceManager::Instance->LoadPlayerAvatar();
    EnableButtons(true);
    if (isConnectionByDeepLink) {
        // Clears the flag first, so a later reconnect does not enter the friend's room again. The
        // false below joins as guest, with the room id from PrivateRoomManager.
        endLinkConnection();
        PlayerWithFriendClick(false);
    }
}

void NetworkController::onDisconnected(Rooms::DisconnectCause cause) {
    Log::D("Disconnect message: " + Rooms::nameOf(cause));
    EnableButtons(false);
    Device::get().keepScreenAwake(false);
    botWait.stop();

    // The state still tells what was interrupted, so it is read before changeCurrentState
    // overwrites it below. A search is abandoned and returns to the menu; a running duel is
    // announced as disconnected.
    if (CURRENT_STATE == State::Seaching) {
        appLostFocusWhetSearching();
        OnlineGameManager::Instance->ExitMainMenuDisconect();
    } else if (CURRENT_STATE == State::GameStarted) {
        Bus::broadcast(OnlineGameEvent::ONLINE_GAME_DISCONNECTED);
    }
    changeCurrentState(State::GameDisconected);
    // A disconnect that was asked for must not start the reconnect loop.
    if (cause == Rooms::DisconnectCause::Requested)
        return;

    // The overlay has no way out, so it must not stay up for as long as the service is down.
    if (isConnectionByDeepLink) {
        endLinkConnection();
        Toast::Instance->ToastOnlineDisconect();
    }
    reconnectLoop.stop();
    reconnectLoop = startRoutine(MainReconnect());
}

// Polls every 2 seconds, first until the old connection is closed and then until the internet is
// reachable. It then waits one more second before calling reconnect.
Routine NetworkController::MainReconnect() {
    while (!Rooms::get().isClosed()) {
        Log::D("Waiting for client to be fully disconnected..");
        co_await Seconds(2);
    }
    Log::D("Client is disconnected!");
    Log::D(Strings::format("Internet Connection: {0}", CheckInternetConnection()));
    while (!CheckInternetConnection())
        co_await Seconds(2);
    co_await Seconds(1);
    if (Rooms::get().reconnect())
        Log::D("Successful reconnected!");
}

void NetworkController::PlayGlobal() {
    // JoinPause reads this flag. OnBattleButtonClick leaves it as it is, so calling that directly
    // after a game with a friend goes back to the same private room.
    isPlayerWithFriend = false;
    OnBattleButtonClick();
}

void NetworkController::OnBattleButtonClick() {
    if (!canSearch())
        return;
    prepareSearch("online_game_search");
    enterSearch(JoinPause());
}

void NetworkController::PlayerWithFriendClick(bool isOwner) {
    if (!canSearch())
        return;
    isPlayerWithFriend = true;
    prepareSearch("online_game_search_friend");
    FireBaseInit::Instance->LogEvent("multiplayer_new_game_with_friend");
    enterSearch(JoinPauseWithFriend(isOwner));
}

// Questions are checked only once the connection is ready; without a connection the player is sent
// back to the main menu.
bool NetworkController::canSearch() const {
    if (IsAllConnectionReady())
        return Parser::Instance->ensureQuestions();
    OnlineGameManager::Instance->ExitMainMenuDisconect();
    return false;
}

void NetworkController::prepareSearch(const char* messageKey) const {
    AudioManager::Instance->stopPlay();
    // Leaves any earlier room, so that the new search does not begin inside it.
    Rooms::get().leaveRoom();
    view.playerSearchText.setText(LanguageManager::Instance->GetTranslationText(messageKey));
    const PlayServiceManager& services = *PlayServiceManager::Instance;
    // Set before joining, because the opponent's side reads the name and "avatar" as soon as the
    // two meet.
    Rooms::get().setPlayer(LocalPlayer::nickname(),
                           {{"avatar", services.GetAvatarURL()}, {"score_duel", services.getDuelScoreString()}});
}

void NetworkController::enterSearch(Routine pause) {
    Bus::broadcast(OnlineGameEvent::ONLINE_NEW_GAME_START_SEARCHING);
    // Must be in place before the join completes, since onJoinedRoom leaves the room again in any
    // other state.
    changeCurrentState(State::Seaching);
    OnlineQuestionManager::Instance->resetUI();
    // A second press replaces the pending join instead of adding another.
    joinPause.stop();
    joinPause = startRoutine(std::move(pause));
}

Routine NetworkController::JoinPause() {
    co_await RealSeconds(1);
    if (isPlayerWithFriend) {
        FireBaseInit::Instance->LogEvent("multiplayer_new_game_with_friend_button");
        JoinOrCreatePrivateRoom(lastGameWithFriendRoomId);
    } else {
        FireBaseInit::Instance->LogEvent("multiplayer_new_game_button_2_click");
        Rooms::get().joinRandomRoom();
    }
}

Routine NetworkController::JoinPauseWithFriend(bool isOwner) {
    co_await RealSeconds(1);
    // The owner uses their own generated id, the guest the one typed in. It is remembered so that
    // JoinPause can return to the same room.
    lastGameWithFriendRoomId =
        isOwner ? PrefsController::getDuelWithFriendGeneratedRoomId() : PrivateRoomManager::Instance->GetInputRoomId();
    JoinOrCreatePrivateRoom(lastGameWithFriendRoomId);
}

void NetworkController::JoinOrCreatePrivateRoom(const std::string& roomId) const {
    Rooms::get().joinOrCreateRoom(roomId, Rooms::Listing::Unlisted);
}

// A failed creation comes back here through onCreateRoomFailed and tries another random number.
// The state check ends that cycle once the search is over.
void NetworkController::CreateRandomRoom() const {
    if (CURRENT_STATE != State::Seaching)
        return;
    Rooms::get().createRoom("Room" + std::to_string(Random::range(1, 9999999)), Rooms::Listing::Listed);
    Log::D("New room created.");
}

void NetworkController::onJoinRandomFailed() {
    Log::D("Join game failed. Mb no open game room aviable.");
    CreateRandomRoom();
}

void NetworkController::onCreateRoomFailed() {
    Log::D("Create room failed. Mb you already be a room with same name.");
    CreateRandomRoom();
}

// Cancels the whole search, unlike a failed random join, which goes on to create a room.
void NetworkController::onJoinRoomFailed() {
    if (CURRENT_STATE != State::Seaching)
        return;
    onCancelButtonClick();
    Toast::Instance->ShowAndroidToastMessage(LanguageManager::Instance->GetTableTranslationText("duel_room_full"));
}

void NetworkController::onCreatedRoom() {
    Device::get().keepScreenAwake(true);
}

void NetworkController::onJoinedRoom() {
    botWait.stop();
    // The join may complete after the player has cancelled; the room is then left at once.
    if (CURRENT_STATE != State::Seaching)
        return leave();
    PlatformLog::info("Join room.");

    const std::vector<Rooms::Player>& players = Rooms::get().currentRoom()->players;
    // A second player means the opponent was here first, and the front entry is taken as that
    // opponent. Someone alone in a random room gets a bot after a while; in a friend's room they
    // simply wait.
    if (players.size() >= 2)
        meet(players.front());
    else if (!isPlayerWithFriend)
        botWait = startRoutine(BotTimeout());
    Device::get().keepScreenAwake(true);
}

Routine NetworkController::BotTimeout() {
    co_await RealSeconds(Random::range(6.f, 15.f));
    // The search may have ended during the wait of 6 to 15 seconds.
    if (CURRENT_STATE != State::Seaching)
        co_return;
    // Closed before the bot is announced, to keep a real player from joining a duel already under
    // way.
    Rooms::get().closeRoom();
    changeCurrentState(State::GameStarted);
    Bus::broadcast(OnlineGameEvent::ONLINE_BOT_CONNECTED_ROOM);
}

void NetworkController::onPlayerEntered(const Rooms::Player& player) {
    // Stopped first, or the bot could still turn up beside the real opponent.
    botWait.stop();
    meet(player);
    Device::get().keepScreenAwake(true);
}

void NetworkController::meet(const Rooms::Player& opponent) {
    // Changed before the broadcast, so listeners already find the duel started.
    changeCurrentState(State::GameStarted);
    Bus::broadcast(OnlineGameEvent::ONLINE_OPPONET_CONNECTED_ROOM, opponent.name, opponent.property("avatar"));
}

// Broadcasts the same event as GameClient's silence timer, so both ways of losing an opponent
// reach the same listeners.
void NetworkController::onPlayerLeft(const Rooms::Player& player) {
    Log::D("Player left room: " + player.name);
    Bus::broadcast(OnlineGameEvent::ONLINE_GAME_PLAYER_EXIT_ROOM);
    leave();
    changeCurrentState(State::LeftRoom);
}

// Stops both pending routines, since either could otherwise join a room or bring in a bot after
// the player has gone.
void NetworkController::leave() {
    botWait.stop();
    joinPause.stop();
    Device::get().keepScreenAwake(false);
    Rooms::get().leaveRoom();
}

void NetworkController::GiveUp() {
    leave();
    changeCurrentState(State::EmptyState);
}

void NetworkController::onCancelButtonClick() {
    // An opponent may arrive just before the press; from then on cancelling has no effect.
    if (CURRENT_STATE == State::GameStarted)
        return;
    GiveUp();
    OnlineGameManager::Instance->ExitMainMenu();
}

// Also used by onDisconnected, which then replaces AppLostFocus with GameDisconected.
void NetworkController::appLostFocusWhetSearching() {
    if (CURRENT_STATE != State::Seaching)
        return;
    leave();
    changeCurrentState(State::AppLostFocus);
    OnlineGameManager::Instance->ExitMainMenu();
}

void NetworkController::changeCurrentState(State state) {
    PlatformLog::info(stateNames.at(static_cast<std::size_t>(state)));
    CURRENT_STATE = state;
}

// The buttons and their connection animations are opposites: while the buttons are disabled, the
// animations show and the icons stand still, dimmed.
void NetworkController::EnableButtons(bool value) const {
    view.duelGameButton.setInteractable(value);
    view.DuelWithFriendGameButton.setInteractable(value);
    view.duelConnectionAnimation.setActive(!value);
    view.DuelWithFriendConnectionAnimation.setActive(!value);
    setIcon(*view.DuelButtonIconAnimation, value, {1, 1, 0, 0.5f});
    setIcon(*view.DuelWithFriendButtonIconAnimation, value, {1, 1, 1, 0.5f});
}
