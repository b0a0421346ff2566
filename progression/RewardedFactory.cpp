/*
 * Loads, keeps and shows one rewarded advert for each slot. TryLoad starts a request whose answer
 * goes either to hold, which stores the advert, or to backOff, which sets the next permitted time.
 * When a show closes or fails, endShow empties the slot and tells AdsManager.
 */
#include "progression/RewardedFactory.h"

#include "foundation/Log.h"
#include "platform/Adverts.h"
#include "platform/Calendar.h"
#include "progression/AdsManager.h"

#include <algorithm>

namespace {

std::string logName(RewardedSlot slot) {
    return slot == RewardedSlot::Game ? "Rewarded(Game)" : "Rewarded(Shop)";
}

} // namespace

RewardedFactory& RewardedFactory::Instance() {
    // Lives until the program ends, so the callbacks that capture this do not outlast it.
    static RewardedFactory factory;
    return factory;
}

void RewardedFactory::TryLoad(RewardedSlot slot, const std::string& adUnitId) {
    Slot& state = at(slot);
    if (state.rewarded || state.isLoading || Calendar::get().utcNow() < state.nextRetryUtc)
        return;

    // Set before the request, so that a second TryLoad is dropped while the answer is pending.
    state.isLoading = true;
    Adverts::get().loadRewarded(adUnitId,
                                [this, slot](std::shared_ptr<RewardedAd> advert, std::optional<std::string> error) {
                                    at(slot).isLoading = false;
                                    if (advert && !error)
                                        hold(slot, std::move(advert));
                                    else
                                        backOff(slot, error.value_or("null instance"));
                                });
}

void RewardedFactory::hold(RewardedSlot slot, std::shared_ptr<RewardedAd> advert) {
    Log::D(logName(slot) + " loaded.");
    advert->onClosed = [this, slot] { endShow(slot); };
    advert->onFailed = [this, slot](const std::string& error) {
        Log::W(logName(slot) + " failed to show: " + error);
        endShow(slot);
    };
    at(slot).rewarded = std::move(advert);
    // One success forgets earlier failures, so the next wait is the shortest again.
    at(slot).backoffSeconds = firstBackoffSeconds;
}

void RewardedFactory::backOff(RewardedSlot slot, const std::string& reason) {
    Log::W(logName(slot) + " failed to load: " + reason);
    Slot& state = at(slot);
    // The present wait is used before it is doubled: failures in a row wait 5, 10, 20, 40, then 60
    // seconds each.
    state.nextRetryUtc = Calendar::get().utcNow().addSeconds(state.backoffSeconds);
    state.backoffSeconds = std::min(state.backoffSeconds * 2, longestBackoffSeconds);
}

void RewardedFactory::endShow(RewardedSlot slot) {
    // Emptied first, so that AdsManager already finds the slot free when it is told.
    ClearSlot(slot);
    if (AdsManager::Instance)
        AdsManager::Instance->onFullscreenAdEnded();
}

bool RewardedFactory::CanShow(RewardedSlot slot) const {
    return at(slot).rewarded && at(slot).rewarded->canShow();
}

void RewardedFactory::Show(RewardedSlot slot, std::function<void()> onUserEarnedReward) const {
    // With an empty slot nothing is shown and the reward callback is dropped.
    if (const auto& advert = at(slot).rewarded)
        advert->show(std::move(onUserEarnedReward));
}

void RewardedFactory::ClearSlot(RewardedSlot slot) {
    // The slot gives up the advert before it is destroyed, while the local pointer keeps it alive
    // for these calls. The retry time is left as it is, so clearing does not shorten a wait.
    if (const auto advert = std::exchange(at(slot).rewarded, nullptr)) {
        advert->onClosed = nullptr;
        advert->onFailed = nullptr;
        advert->destroy();
    }
    at(slot).isLoading = false;
}

void RewardedFactory::ClearAll() {
    ClearSlot(RewardedSlot::Game);
    ClearSlot(RewardedSlot::Shop);
}
