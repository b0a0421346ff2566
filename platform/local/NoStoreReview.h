#pragma once

#include "platform/InAppReview.h"
#include "platform/MainThread.h"

namespace local {

/// A desktop has no store that could show its rating sheet, and this says so.
class NoStoreReview : public InAppReview {
public:
    void requestReviewFlow(Callback done) override { refuse(std::move(done)); }
    void launchReviewFlow(const std::string&, Callback done) override { refuse(std::move(done)); }

private:
    static void refuse(Callback done) {
        MainThread::post([done = std::move(done)] { done({.error = "StoreNotFound"}); });
    }
};

} // namespace local
