#pragma once

#include "platform/DateTime.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class RewardedAd;

enum class RewardedSlot { Game, Shop };

/// Holds one rewarded advert a slot, and keeps a failing network from being asked again too soon.
class RewardedFactory {
public:
    static RewardedFactory& Instance();

    /// Dropped, not remembered, while the slot is taken, loading or waiting after a failure.
    void TryLoad(RewardedSlot slot, const std::string& adUnitId);
    bool CanShow(RewardedSlot slot) const;
    void Show(RewardedSlot slot, std::function<void()> onUserEarnedReward) const;
    void ClearSlot(RewardedSlot slot);
    void ClearAll();

private:
    static constexpr int firstBackoffSeconds = 5;
    static constexpr int longestBackoffSeconds = 60;

    struct Slot {
        std::shared_ptr<RewardedAd> rewarded;
        bool isLoading = false;
        int backoffSeconds = firstBackoffSeconds;
        DateTime nextRetryUtc;
    };

    Slot& at(RewardedSlot slot) { return slots.at(static_cast<std::size_t>(slot)); }
    const Slot& at(RewardedSlot slot) const { return slots.at(static_cast<std::size_t>(slot)); }
    void hold(RewardedSlot slot, std::shared_ptr<RewardedAd> advert);
    void backOff(RewardedSlot slot, const std::string& reason);
    void endShow(RewardedSlot slot);

    std::array<Slot, 2> slots;
};
