/*
 * Passes a later start on to the game's listeners and looks up the extras of a push message.
 */
#include "platform/Launch.h"

#include "platform/Application.h"
#include "platform/MainThread.h"

std::string Launch::Intent::extra(const std::string& key) const {
    const auto found = extras.find(key);
    return found == extras.end() ? std::string() : found->second;
}

void Launch::arrive(const Intent& later) {
    Application::get().comeForward();
    // Captures a copy, since the caller's intent may be gone by then. The `intent` member keeps
    // describing the first start.
    MainThread::post([this, later] {
        if (later.notification && onNotification)
            onNotification(*later.notification);
        if (!later.link.empty() && onLink)
            onLink(later.link);
    });
}
