#pragma once

#include "platform/CloudMessaging.h"

namespace local {

/// There is no push service, so no token and no message ever comes.
class NoPushMessaging : public CloudMessaging {
public:
    void setTokenRegistrationOnInit(bool) override {}
    void setListener(Listener) override {}
    /// A desktop lets every program notify.
    void requestPermission(TaskResult::Callback done) override { TaskResult().postTo(std::move(done)); }
};

} // namespace local
