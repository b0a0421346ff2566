/*
 * Turns links into a pending event or a room to join. Links that arrive while the game runs come
 * through the launch hook; the one that started it is found by CheckDeepLink(), at once or by a
 * short polling routine. Both ways meet in OnDeepLinkReceived(), which remembers the address so
 * that the launch link is not handled twice.
 */
#include "shell/DeepLinkHandler.h"

#include "duel/NetworkController.h"
#include "duel/PrivateRoomManager.h"
#include "foundation/Toast.h"
#include "platform/Launch.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "platform/Url.h"
#include "quiz/Parser.h"
#include "shell/MainMenuManager.h"

void DeepLinkHandler::awake() {
    if (Instance)
        return node().destroy();
    Instance = this;
    Launch::get().onLink = [this](const std::string& url) { OnDeepLinkActivated(url); };
}

void DeepLinkHandler::onDestroy() {
    // A duplicate that awake() destroyed must not remove the hook of the instance in use.
    if (Instance == this)
        Launch::get().onLink = nullptr;
}

void DeepLinkHandler::OnDeepLinkActivated(const std::string& url) {
    PlatformLog::info("DeepLinkHandler: OnDeepLinkActivated: " + url);
    OnDeepLinkReceived(url);
    // The events dialog opens when the main menu is in front, whatever the player is doing now.
    MainMenuManager::Instance->CheckPendingDeepLink();
}

void DeepLinkHandler::OnDeepLinkReceived(const std::string& link) {
    if (link.empty())
        return;
    HandleDeepLink(link);
    // Remembered even when the link was refused, so a bad launch address is not tried again.
    lastProcessedURL = link;
}

void DeepLinkHandler::HandleDeepLink(const std::string& url) {
    const std::optional<Url::Address> address = Url::parse(url);
    if (!address)
        return PlatformLog::warning("DeepLinkHandler: Invalid URL: " + url);
    // The question mark is put back because handleRoomLink() looks for it in front of room.
    const std::string query = address->query.empty() ? "" : "?" + address->query;
    if (address->host == "event")
        handleEventLink(query);
    else
        handleRoomLink(query);
}

void DeepLinkHandler::handleEventLink(const std::string& query) {
    isDeepLink = true;
    const std::string id = GetQueryParam(query, "id").value_or("");
    // Both id=5 and data=event_5 give event_5; a filled id wins, and data without the prefix is
    // ignored.
    const std::string value = id.empty() ? GetQueryParam(query, "data").value_or("") : "event_" + id;
    if (!value.starts_with("event_"))
        return;
    pendingEventNotification = value;
    PlatformLog::info(Strings::format("DeepLinkHandler: Set pendingEventNotification={0}, isFullyInitialized={1}",
                                      value, isFullyInitialized));
}

void DeepLinkHandler::handleRoomLink(const std::string& query) {
    // The address arrives percent-encoded, and a letter that has no place in a code is named as the player wrote it.
    const std::string code = Url::unescape(Strings::replace(query, "?room=", ""));
    if (code.empty())
        return Toast::Instance->ShowAndroidToastMessage("Room id is empty");
    if (std::string problem; !PrivateRoomManager::IsValidRoomId(code, problem))
        return Toast::Instance->ShowAndroidToastMessage(problem);

    isDeepLink = true;
    // The current connection is dropped first, even when the join below is held back.
    if (NetworkController::Instance->IsConnected())
        NetworkController::Instance->Disconnect();
    // The question of the notification that started the game comes first.
    if (!Parser::Instance->isCallback)
        PrivateRoomManager::Instance->ConnectToRoomByDeepLink(code);
}

// The first match wins. Values are unescaped after splitting, so an encoded & or = stays part of
// the value: id=a%26b gives a&b. A piece with a second plain = is skipped.
std::optional<std::string> DeepLinkHandler::GetQueryParam(std::string_view query, std::string_view key) {
    if (query.starts_with('?'))
        query.remove_prefix(1);
    for (const std::string& piece : Strings::split(query, "&"))
        if (const auto parts = Strings::split(piece, "="); parts.size() == 2 && parts[0] == key)
            return Url::unescape(parts[1]);
    return std::nullopt;
}

void DeepLinkHandler::CheckDeepLink() {
    const std::string address = Launch::get().intent.link;
    if (!address.empty())
        PlatformLog::info("DeepLinkHandler: Got absoluteURL: " + address);
    if (isNew(address))
        return handleColdStart(address);
    PlatformLog::info("DeepLinkHandler: CheckDeepLink found nothing, scheduling delayed check");
    startRoutine(DelayedDeepLinkCheck());
}

bool DeepLinkHandler::isNew(const std::string& launchAddress) const {
    // A later link replaces lastProcessedURL, and must not make the launch address look new again.
    return !coldStartHandled && !launchAddress.empty() && launchAddress != lastProcessedURL;
}

void DeepLinkHandler::handleColdStart(const std::string& launchAddress) {
    // Also tells a delayed check that is still waiting to end at its next turn.
    coldStartHandled = true;
    OnDeepLinkReceived(launchAddress);
}

// Covers a launch address that appears late: five looks half a second apart, the last after about
// 2.5 seconds.
Routine DeepLinkHandler::DelayedDeepLinkCheck() {
    constexpr int attempts = 5;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        co_await Seconds(0.5);
        if (coldStartHandled)
            co_return;
        // Read anew in each round, since the address may have been filled in during the wait.
        if (const std::string address = Launch::get().intent.link; isNew(address)) {
            PlatformLog::info(
                Strings::format("DeepLinkHandler: Delayed check found URL (attempt {0}): {1}", attempt, address));
            handleColdStart(address);
            co_return;
        }
    }
    PlatformLog::info("DeepLinkHandler: Delayed check gave up after 5 attempts");
}
