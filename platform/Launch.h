#pragma once

#include "platform/Service.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

/// What the game was started with, and what later starts hand over to it. All of it comes from outside.
class Launch : public Service<Launch> {
public:
    struct Intent {
        std::string link;
        /// The launch data of the notification that was clicked.
        std::optional<std::string> notification;
        /// The extras of a push message.
        std::map<std::string, std::string> extras;

        /// Empty when there is none.
        std::string extra(const std::string& key) const;
    };
    using Listener = std::function<void(const std::string&)>;

    explicit Launch(Intent intent) : intent(std::move(intent)) {}

    /// Brings the window forward, and tells the listeners in the next frame.
    void arrive(const Intent& later);

    Intent intent;
    Listener onLink;
    Listener onNotification;
};
