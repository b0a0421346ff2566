#pragma once

#include "duel/OnlineGameState.h"
#include "platform/Rooms.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"

class UIAnimation;

/// The duel's link to the rooms service: connects for the current language, finds an opponent or calls for a bot, and
/// reconnects.
class NetworkController : public Manager<NetworkController>, private Rooms::Listener {
public:
    struct View {
        Button duelGameButton;
        Button DuelWithFriendGameButton;
        Node duelConnectionAnimation;
        Node DuelWithFriendConnectionAnimation;
        /// Each on an Image.
        UIAnimation* DuelButtonIconAnimation;
        UIAnimation* DuelWithFriendButtonIconAnimation;
        Text playerSearchText;
    };

    explicit NetworkController(View view) : view(std::move(view)) {}

    void Connect();
    /// Connects, and then joins the code in the join panel.
    void ConnectToRoomByDeepLink();
    void Disconnect();
    bool IsConnected() const;
    bool CheckInternetConnection() const;
    bool IsAllConnectionReady() const;

    /// Searches for anyone.
    void PlayGlobal();
    /// Searches as the last time: after a duel with a friend, in the same private room.
    void PlayAgain() { OnBattleButtonClick(); }
    void OnBattleButtonClick();
    /// Waits in the player's own private room, or in the one typed into the join panel.
    void PlayerWithFriendClick(bool isOwner);
    void onCancelButtonClick();
    void appLostFocusWhetSearching();

    void leave();
    void GiveUp();
    void LoseAfterPause() { GiveUp(); }
    void gameOverState() { CURRENT_STATE = ONLINE_GAME_STATE::GameOver; }

    ONLINE_GAME_STATE GetCurrentState() const { return CURRENT_STATE; }

    ONLINE_GAME_STATE CURRENT_STATE = ONLINE_GAME_STATE::EmptyState;
    bool isPlayerWithFriend = false;

private:
    void awake() override { Instance = this; }
    void onEnable() override { Rooms::get().addListener(*this); }
    void onDisable() override { Rooms::get().removeListener(*this); }

    void onConnected() override;
    void onDisconnected(Rooms::DisconnectCause cause) override;
    void onCreatedRoom() override;
    void onCreateRoomFailed() override;
    void onJoinedRoom() override;
    void onJoinRandomFailed() override;
    void onJoinRoomFailed() override;
    void onPlayerEntered(const Rooms::Player& player) override;
    void onPlayerLeft(const Rooms::Player& player) override;

    bool canSearch() const;
    void prepareSearch(const char* messageKey) const;
    void enterSearch(Routine pause);
    Routine JoinPause();
    Routine JoinPauseWithFriend(bool isOwner);
    void JoinOrCreatePrivateRoom(const std::string& roomId) const;
    void CreateRandomRoom() const;
    Routine BotTimeout();
    void meet(const Rooms::Player& opponent);
    Routine MainReconnect();

    void endLinkConnection();
    void changeCurrentState(ONLINE_GAME_STATE state);
    void EnableButtons(bool value) const;

    View view;
    std::string lastGameWithFriendRoomId;
    bool isConnectionByDeepLink = false;
    RoutineHandle joinPause;
    RoutineHandle botWait;
    RoutineHandle reconnectLoop;
};
