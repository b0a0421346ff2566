#pragma once

#include "platform/Service.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// A loaded video that earns a reward when it is watched to its end. It can be shown once.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual bool canShow() const = 0;
    /// Ends in `onClosed` or in `onFailed`. The reward may come before the close or after it.
    virtual void show(std::function<void()> onReward) = 0;
    /// Gives the advert up. One that is on screen goes away, and nothing more is reported.
    virtual void destroy() = 0;

    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onFailed;
};

/// The advertising network. Everything it reports arrives on the main thread.
class Adverts : public Service<Adverts> {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> advert, std::optional<std::string> error)>;

    virtual void initialize(std::function<void()> onComplete) = 0;
    virtual void loadRewarded(const std::string& unitId, LoadCallback onLoaded) = 0;
};
