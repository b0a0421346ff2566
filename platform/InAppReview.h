#pragma once

#include "platform/Service.h"

#include <functional>
#include <string>

/// The store's own rating sheet, shown over the game.
class InAppReview : public Service<InAppReview> {
public:
    struct Step {
        std::string error; ///< The name of the error code; empty when the step went well.
        std::string reviewInfo;
    };
    using Callback = std::function<void(Step)>;

    /// Throws std::runtime_error when the store's review manager cannot be created.
    virtual void requestReviewFlow(Callback done) = 0;
    virtual void launchReviewFlow(const std::string& reviewInfo, Callback done) = 0;
};
