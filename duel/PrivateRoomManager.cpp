/*
 * Runs the meeting of two friends by room code: it makes, checks, stores, copies and shares the
 * player's own code, takes in a friend's, and switches the menu's panels. A friend's code comes
 * from the field, the clipboard or a deep link, and each way passes accept before the code is
 * stored and written into the field. The own code and the last friend's code are separate
 * preferences. Connecting is left to NetworkController for the buttons and, after a wait, to
 * MainMenuButtonManager for a link.
 */
#include "duel/PrivateRoomManager.h"

#include "duel/NetworkController.h"
#include "duel/OnlineGameManager.h"
#include "duel/OnlineQuestionManager.h"
#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/LanguageManager.h"
#include "foundation/Log.h"
#include "foundation/PrefsController.h"
#include "foundation/Toast.h"
#include "platform/Deployment.h"
#include "platform/Device.h"
#include "platform/ShareSheet.h"
#include "platform/Strings.h"
#include "platform/SystemRandom.h"
#include "quiz/GameManager.h"
#include "shell/MainMenuButtonManager.h"
#include "shell/ScreenshotNow.h"

namespace {

/// Tells the player what is wrong with a code that it refuses.
bool accept(const std::string& roomId) {
    std::string problem;
    if (PrivateRoomManager::IsValidRoomId(roomId, problem))
        return true;
    Toast::Instance->ShowAndroidToastMessage(problem);
    return false;
}

std::string invitationLink(const std::string& roomId) {
    const std::string& host = Deployment::get().text("links.host");
    // Without a configured host the link uses the app's own scheme. Either way the code ends it,
    // as in "?room=AB12CD", and needs no escaping because it holds just letters and digits.
    return (host.empty() ? "corvantiske://redirect" : "https://" + host + "/redirect") + "?room=" + roomId;
}

} // namespace

void PrivateRoomManager::awake() {
    // A second manager removes its own node and returns before it touches the preferences, so the
    // first one stays the Instance.
    if (Instance)
        return node().destroy();
    Instance = this;

    // A damaged code is one that no friend could enter.
    if (std::string problem; !IsValidRoomId(PrefsController::getDuelWithFriendGeneratedRoomId(), problem))
        PrefsController::setDuelWithFriendGeneratedRoomId(GenerateRoomId());
    view.roomIdText.setText(PrefsController::getDuelWithFriendGeneratedRoomId());
    view.roomIdInput.setText(PrefsController::getDuelWithFriendLastRoomId());
    view.roomIdInput.onValueChanged(guarded([this](const std::string&) { ValidateRoomIdAndUpdateButton(); }));
    // Called by hand, because the listener was added after the field had been filled.
    ValidateRoomIdAndUpdateButton();
}

std::string PrivateRoomManager::GenerateRoomId() {
    std::string roomId(ROOM_ID_LENGTH, ' ');
    // The blanks are placeholders, and each is overwritten. Six draws from 36 characters allow
    // 36^6 codes, about 2.18 billion.
    for (char& character : roomId)
        character = ALLOWED_CHARS[static_cast<std::size_t>(SystemRandom::below(ALLOWED_CHARS.size()))];
    return roomId;
}

// The message is empty after a pass and names the first problem after a refusal. Case matters
// here: "abc123" fails at "a", so callers that accept small letters convert the text first.
bool PrivateRoomManager::IsValidRoomId(const std::string& roomId, std::string& errorMessage) {
    errorMessage.clear();
    if (Strings::length(roomId) != ROOM_ID_LENGTH) {
        errorMessage = Strings::format("Room ID must be {0} characters long", ROOM_ID_LENGTH);
        return false;
    }
    for (const std::string& character : Strings::characters(roomId)) {
        if (!Strings::contains(ALLOWED_CHARS, character)) {
            errorMessage = Strings::format("Invalid character in Room ID: {0}", character);
            return false;
        }
    }
    return true;
}

bool PrivateRoomManager::IsRoomCode(const std::string& text) {
    std::string problem;
    // The message is dropped, since this check runs at each change of the field, where a
    // half-typed code is normal.
    return IsValidRoomId(Strings::toUpper(text), problem);
}

// Shrinks the panel on the screen, swaps the two, then grows the new one. targetPanel changes at
// once but currentPanel not before the swap, so a switch that is interrupted in its first half
// starts again from the panel still on the screen.
void PrivateRoomManager::SwitchToPanel(const Node& panel) {
    // Compared with the target rather than the current panel, so asking twice for the same panel
    // does not restart a running switch.
    if (panel == targetPanel)
        return;
    panelSwitch.kill();
    targetPanel = panel;
    currentPanel.setTakesInput(false);
    panelSwitch = Tweens::sequence(node())
                      .append(Tweens::scale(currentPanel, 0, view.animationDuration).ease(Ease::InBack))
                      .call([this] {
                          // The one that has shrunk to nothing goes now, so an interruption cannot leave it behind.
                          std::exchange(currentPanel, targetPanel).setActive(false);
                          // If a switch is turned back in its first half, both members name the
                          // same panel. It is then switched off above and must be switched on
                          // again here, so the order of these steps matters.
                          currentPanel.setScale(0);
                          currentPanel.setTakesInput(true);
                          currentPanel.setActive(true);
                      })
                      .append(Tweens::scale(panel, 1, view.animationDuration).ease(Ease::OutBack));
}

void PrivateRoomManager::ShowJoinRoom() {
    SwitchToPanel(view.joinRoomPanel);
    ValidateRoomIdAndUpdateButton();
}

void PrivateRoomManager::CreateGameWithFriend() const {
    // True is the side that creates the room; JoinGameWithFriend passes false.
    NetworkController::Instance->PlayerWithFriendClick(true);
}

void PrivateRoomManager::CreateNewRoomId() const {
    const std::string roomId = GenerateRoomId();
    AudioManager::Instance->playClick();
    // Preference and text must change together: sharing reads the code from the preference,
    // copying reads it from the text.
    PrefsController::setDuelWithFriendGeneratedRoomId(roomId);
    view.roomIdText.setText(roomId);
}

void PrivateRoomManager::CopyRoomIdToClipboard() const {
    if (view.roomIdText.text().empty())
        return Log::W("Room ID is empty!");
    Device::get().setClipboard(view.roomIdText.text());
    // Finishes a punch that is still running, so that quick repeated taps do not start from a
    // half-swollen scale.
    Tweens::complete(view.roomIdText);
    Tweens::punchScale(view.roomIdText, {0.12f, 0.12f}, 0.3f);
}

void PrivateRoomManager::ShareRoomIdToFriend() {
    AudioManager::Instance->playClick();
    startRoutine(shareInvitation());
}

Routine PrivateRoomManager::shareInvitation() const {
    co_await EndOfFrame();
    const LanguageManager& language = *LanguageManager::Instance;
    ShareSheet::get().share({.file = ScreenshotNow::copySharePicture(),
                             .subject = language.GetTableTranslationText("share"),
                             .text = language.GetTableTranslationText("share_duel_with_friend") + ' ' +
                                     invitationLink(PrefsController::getDuelWithFriendGeneratedRoomId())});
}

std::string PrivateRoomManager::GetInputRoomId() const {
    return Strings::toUpper(view.roomIdInput.text());
}

void PrivateRoomManager::ValidateRoomIdAndUpdateButton() const {
    view.connectButton.setInteractable(IsRoomCode(view.roomIdInput.text()));
}

// The three callers hand over a code that accept has let through, so it is already in capitals and
// the field and the preference hold the same text.
void PrivateRoomManager::setDuelWithFriendLastRoomId(const std::string& roomId) const {
    view.roomIdInput.setText(Strings::toUpper(roomId));
    PrefsController::setDuelWithFriendLastRoomId(roomId);
    ValidateRoomIdAndUpdateButton();
}

void PrivateRoomManager::JoinGameWithFriend() const {
    const std::string roomId = GetInputRoomId();
    // Checked again although the button is disabled for a bad code, because this check also tells
    // the player the reason.
    if (!accept(roomId))
        return;
    setDuelWithFriendLastRoomId(roomId);
    NetworkController::Instance->PlayerWithFriendClick(false);
}

void PrivateRoomManager::PasteRoomIdFromClipboard() const {
    const std::string clipboard = Device::get().clipboard();
    AudioManager::Instance->playClick();
    if (clipboard.empty())
        return Toast::Instance->ShowAndroidToastMessage("The clipboard is empty!");
    // Blanks around a copied code are dropped and small letters raised: " ab12cd " becomes
    // "AB12CD". Pasting just fills the field; joining remains a step of its own.
    if (const std::string roomId = Strings::toUpper(Strings::trim(clipboard)); accept(roomId))
        setDuelWithFriendLastRoomId(roomId);
}

void PrivateRoomManager::ConnectToRoomByDeepLink(const std::string& roomId) {
    // Logged before the check, so a link with a refused code is counted too.
    FireBaseInit::Instance->LogEvent("multiplayer_new_game_deep_link_click");
    // The link's code is not converted first, so it has to come in capitals, as GenerateRoomId
    // makes it.
    if (!accept(roomId))
        return;
    ShowJoinRoom();
    GameManager::Instance->ExitWhenDeepLinkStartOnlineGame();
    // Should the connection not come about, the player is left with whatever lies under the overlay.
    OnlineGameManager::Instance->ensureScreen();
    // Raised before the routine starts, so the overlay is already up during the waits in
    // followLink.
    ShowRoomConnectionBlockUI(true);
    setDuelWithFriendLastRoomId(roomId);
    startRoutine(followLink());
}

Routine PrivateRoomManager::followLink() const {
    co_await Seconds(0.5);
    // A duel that has just been decided gets its result before the next search clears it away.
    co_await OnlineQuestionManager::Instance->closingPause();
    MainMenuButtonManager::Instance->ConnectionToRoomByDeepLink();
}
