#pragma once

#include "platform/engine/Component.h"

#include <optional>

/// Follows the links that open the game or reach it while it runs: corvantiske://event?id=12 for a quiz event, and any
/// other host with ?room=K7Q2ZX for a private duel room.
class DeepLinkHandler : public Manager<DeepLinkHandler> {
public:
    void OnDeepLinkActivated(const std::string& url);
    void OnDeepLinkReceived(const std::string& link);
    /// Handles the link that the game was started with, once.
    void CheckDeepLink();
    void SetFullyInitialized() { isFullyInitialized = true; }
    /// "event_" and an event's id, once; empty when no event link is waiting.
    std::string ConsumePendingEventNotification() { return std::exchange(pendingEventNotification, {}); }

    static std::optional<std::string> GetQueryParam(std::string_view query, std::string_view key);

    /// A link is in charge of this run, so that other start-up steps stay out of its way. Never cleared.
    bool isDeepLink = false;

private:
    void awake() override;
    void onDestroy() override;

    void HandleDeepLink(const std::string& url);
    void handleEventLink(const std::string& query);
    void handleRoomLink(const std::string& query);
    bool isNew(const std::string& launchAddress) const;
    void handleColdStart(const std::string& launchAddress);
    Routine DelayedDeepLinkCheck();

    std::string lastProcessedURL;
    std::string pendingEventNotification;
    bool isFullyInitialized = false;
    bool coldStartHandled = false;
};
