#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"

/// Lets two friends meet in a room named by a code: the duel menu's four panels, the clipboard and the invitation.
class PrivateRoomManager : public Manager<PrivateRoomManager> {
public:
    struct View {
        Node mainMenuPanel;
        Node chooseConnectionPanel;
        Node joinRoomPanel;
        Node createRoomPanel;
        InputField roomIdInput;
        Button connectButton;
        Text roomIdText;
        Node RoomConnectionBlockUi;
        /// Of each half of a panel switch.
        float animationDuration = 0.3f;
    };

    static constexpr int ROOM_ID_LENGTH = 6;
    static constexpr std::string_view ALLOWED_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    explicit PrivateRoomManager(View view) : view(std::move(view)) {}

    static std::string GenerateRoomId();
    static bool IsValidRoomId(const std::string& roomId, std::string& errorMessage);
    /// What the join field takes: a valid code in either case, and nothing around it.
    static bool IsRoomCode(const std::string& text);

    void ShowMainMenu() { SwitchToPanel(view.mainMenuPanel); }
    void ShowChooseConnection() { SwitchToPanel(view.chooseConnectionPanel); }
    void ShowCreateRoom() { SwitchToPanel(view.createRoomPanel); }
    void ShowJoinRoom();

    void CreateGameWithFriend() const;
    void CreateNewRoomId() const;
    void CopyRoomIdToClipboard() const;
    void ShareRoomIdToFriend();

    void JoinGameWithFriend() const;
    void PasteRoomIdFromClipboard() const;
    /// In upper case.
    std::string GetInputRoomId() const;

    void ConnectToRoomByDeepLink(const std::string& roomId);
    void ShowRoomConnectionBlockUI(bool value) const { view.RoomConnectionBlockUi.setActive(value); }

private:
    void awake() override;
    void onDestroy() override { panelSwitch.kill(); }

    void SwitchToPanel(const Node& panel);
    void setDuelWithFriendLastRoomId(const std::string& roomId) const;
    void ValidateRoomIdAndUpdateButton() const;
    Routine shareInvitation() const;
    Routine followLink() const;

    View view;
    /// The one active panel, and the one that a running switch will leave active.
    Node currentPanel = view.mainMenuPanel;
    Node targetPanel = view.mainMenuPanel;
    Sequence panelSwitch;
};
