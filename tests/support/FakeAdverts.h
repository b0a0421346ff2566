#pragma once

#include "platform/Adverts.h"
#include "platform/MainThread.h"

#include <vector>

/// A network whose adverts the test plays out by hand.
class FakeAdverts : public Adverts {
public:
    struct Advert : RewardedAd {
        bool canShow() const override { return !onReward && !destroyed; }
        void show(std::function<void()> reward) override { onReward = std::move(reward); }
        void destroy() override { destroyed = true; }

        // Through copies, because a listener takes itself off.
        void close() { std::invoke(std::function(onClosed)); }
        void fail() { std::invoke(std::function(onFailed), "no surface"); }

        /// Set once it is shown.
        std::function<void()> onReward;
        bool destroyed = false;
    };

    std::optional<std::string> loadError;
    int requests = 0;
    std::vector<std::shared_ptr<Advert>> loaded;

    void initialize(std::function<void()> onComplete) override { MainThread::post(std::move(onComplete)); }

    void loadRewarded(const std::string&, LoadCallback onLoaded) override {
        ++requests;
        const auto advert = loadError ? nullptr : loaded.emplace_back(std::make_shared<Advert>());
        MainThread::post([onLoaded, advert, error = loadError] { onLoaded(advert, error); });
    }
};
