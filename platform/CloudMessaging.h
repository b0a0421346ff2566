/*
 * An interface for push messages in which one Listener bundles the message and token callbacks, so
 * both are handed over in a single call, while a permission request reports through its own
 * callback.
 */
#pragma once

#include "platform/Service.h"
#include "platform/TaskResult.h"

/// Push messages.
class CloudMessaging : public Service<CloudMessaging> {
public:
    struct Listener {
        std::function<void(const std::string& from)> onMessage;
        std::function<void(const std::string& token)> onToken;
    };

    virtual void setTokenRegistrationOnInit(bool enabled) = 0;
    /// An empty listener unsubscribes.
    virtual void setListener(Listener listener) = 0;
    virtual void requestPermission(TaskResult::Callback done) = 0;
};
