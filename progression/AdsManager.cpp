/*
 * Obtains consent, starts the advertising network, and loads, shows and drops the shop's rewarded
 * video. StartAdsInit lets the menu go on at once, while the consent callbacks run as a chain that
 * reports to the menu again where it ends. Showing an advert first frees memory, then raises a
 * count that onFullscreenAdEnded lowers. While the count is above zero a pause frees nothing;
 * otherwise it frees memory and may give up held adverts, which the next resume asks for again.
 */
#include "progression/AdsManager.h"

#include "foundation/FireBaseInit.h"
#include "foundation/Log.h"
#include "foundation/SettingsManager.h"
#include "platform/Adverts.h"
#include "platform/Calendar.h"
#include "platform/Consent.h"
#include "platform/Device.h"
#include "platform/MainThread.h"
#include "platform/Memory.h"
#include "platform/PlatformLog.h"
#include "progression/GemsManager.h"
#include "quiz/AnswerButtonAnimator.h"
#include "quiz/GameManager.h"
#include "shell/MainMenuManager.h"

#include <algorithm>

namespace {

const char* statusName(Consent::Status status) {
    // The status is used as the index, so the order must follow the values of Consent::Status, and
    // a status added there needs a name here.
    constexpr const char* names[] = {"Unknown", "NotRequired", "Required", "Obtained"};
    return names[static_cast<int>(status)];
}

void freeMemory() {
    Memory::get().unloadUnusedAssets();
    Memory::get().collectGarbage();
}

// Without a FireBaseInit instance the answer is no, so a teardown then frees memory but keeps the
// adverts.
bool mayDestroyAdverts() {
    return FireBaseInit::Instance && !FireBaseInit::Instance->DisableCleanupAdsOnPause;
}

/// Tidying up is never worth a failure of its own.
void attempt(void (*cleanup)(), const std::string& failurePrefix) {
    try {
        cleanup();
    } catch (const std::exception& failure) {
        Log::W(failurePrefix + failure.what());
    }
}

// The instance is looked up when the posted job runs, not when the reward is earned, since the
// manager may have come or gone in between.
void payShopReward() {
    MainThread::post([] {
        if (GemsManager::Instance)
            GemsManager::Instance->RewardUserFromAdsInShop();
    });
}

} // namespace

AdsManager::AdsManager(View view) : view(std::move(view)) {}

void AdsManager::awake() {
    if (Instance && Instance != this)
        node().destroy();
    else
        Instance = this;
}

void AdsManager::start() {
    StartAdsInit();
}

// A duplicate that awake has turned away is destroyed too, and must not empty the slots that the
// registered manager uses.
void AdsManager::onDestroy() {
    if (Instance == this)
        destroyHeldAdverts();
}

void AdsManager::StartAdsInit() {
    PlatformLog::info("LoadingGame: Start AdsInit");
    isPlayerRewarded = false;
    PlatformLog::info("LoadingGame: AdsInit SuitableForAds");
    Consent::get().update({}, guarded([this](const Error& error) { OnConsentInfoUpdated(error); }));

    // The first call gets the old value, false, and goes on; a later one would only renew the
    // consent request.
    if (std::exchange(isAdsInitStarted, true))
        return;
    // The menu waits neither for consent nor for the network.
    AdsLoadFinished();
    Adverts::get().initialize(guarded([this] { HandleInitCompleteAction(); }));
}

// The flag is written on the main thread, whichever thread reports the end of initialization. No
// video is loaded here; that waits for the next request.
void AdsManager::HandleInitCompleteAction() {
    MainThread::post(guarded([this] { isAdsInitDone = true; }));
}

// An ordinary start comes here twice, from StartAdsInit and from the end of the consent chain, so
// MainMenuManager::AdsLoad has to bear repeated calls.
void AdsManager::AdsLoadFinished() {
    if (MainMenuManager::Instance)
        MainMenuManager::Instance->AdsLoad();
}

void AdsManager::OnConsentInfoUpdated(const Error& error) {
    if (error) {
        Log::E("Error updating consent information: " + *error);
        AdsLoadFinished();
        return;
    }
    Log::D(std::string("Consent status: ") + statusName(Consent::get().status()));
    if (Consent::get().isFormAvailable()) {
        LoadConsentForm();
    } else {
        Log::D("Consent form unavailable");
        AdsLoadFinished();
    }
}

void AdsManager::LoadConsentForm() {
    Consent::get().loadForm(guarded(
        [this](std::shared_ptr<ConsentForm> form, const Error& error) { OnLoadConsentForm(std::move(form), error); }));
}

void AdsManager::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const Error& error) {
    if (error || !form) {
        Log::E("Error loading consent form: " + error.value_or("null instance"));
        AdsLoadFinished();
        return;
    }
    // Held in a member because the form is shown only after the cleanup's waits, and has to
    // outlive this call until OnShowForm drops it.
    _consentForm = std::move(form);
    if (Consent::get().status() == Consent::Status::Required)
        startRoutine(ShowConsentFormWithCleanup());
    else
        AdsLoadFinished();
}

Routine AdsManager::ShowConsentFormWithCleanup() {
    co_await PreFullscreenCleanup();
    try {
        _consentForm->show(guarded([this](const Error& error) { OnShowForm(error); }));
    } catch (const std::exception& failure) {
        Log::E(std::string("Error displaying consent form: ") + failure.what());
        AdsLoadFinished();
    }
}

void AdsManager::OnShowForm(const Error& error) {
    if (error)
        PlatformLog::error("Error displaying consent form: " + *error);
    _consentForm = nullptr;
    AdsLoadFinished();
}

bool AdsManager::IsLoadRewardedAdInAppShop() const {
    return RewardedFactory::Instance().CanShow(RewardedSlot::Shop);
}

bool AdsManager::IsSuitableForAdsToInnAppShop() {
    return SettingsManager::Instance->IsGemCurrencyEnabled();
}

// A size of 0 or less counts as unknown, not as low: 0 gives false, 2500 true and 2501 false.
bool AdsManager::IsLowMemoryDevice() {
    const int memoryMb = Device::get().facts().systemMemoryMb;
    return memoryMb > 0 && memoryMb <= LowMemoryThresholdMb;
}

// A request made before the network is ready is dropped, not queued, so callers have to ask again
// later.
void AdsManager::IsRewardVideoAdNeedsToBeLoadedToInnAppShop() const {
    if (IsSuitableForAdsToInnAppShop() && isAdsInitDone && !IsLowMemoryDevice() && !IsLoadRewardedAdInAppShop())
        RewardedFactory::Instance().TryLoad(RewardedSlot::Shop, view.RewardAdUnitId);
}

void AdsManager::ShowRewardAdToUserInAppShop() {
    if (!IsLoadRewardedAdInAppShop())
        return;
    startRoutine(ShowRewardedWithCleanup(RewardedSlot::Shop, payShopReward));
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent(
            "reward_ad_shown",
            {{"ad_placement", "shop_ads_extra_gems"}, {"game_mode", nameOf(GameManager::Instance->CURRENT_GAME_MODE)}});
    else
        PlatformLog::warning("Firebase instance is null, can't log reward ad event");
}

Routine AdsManager::ShowRewardedWithCleanup(RewardedSlot slot, std::function<void()> onUserEarnedReward) {
    AnswerButtonAnimator::Instance->UserViewedAds();
    co_await PreFullscreenCleanup();
    // Asked again because the cleanup spans frames, and a low-memory teardown in between may have
    // emptied the slot.
    if (!RewardedFactory::Instance().CanShow(slot))
        co_return;
    // Raised before Show: if the end were reported during that call, the lowering would stop at
    // zero and a later raise would leave the count at 1 with no advert on screen.
    ++_activeFullscreenAdCount;
    RewardedFactory::Instance().Show(slot, std::move(onUserEarnedReward));
}

Routine AdsManager::PreFullscreenCleanup() {
    co_await EndOfFrame();
    freeMemory();
    co_await NextFrame();
}

// onLowMemory may already have reset the count. Without the floor, a late report would make it -1,
// the next advert would raise it only to 0, and a pause would destroy that advert while it is
// showing.
void AdsManager::onFullscreenAdEnded() {
    _activeFullscreenAdCount = std::max(_activeFullscreenAdCount - 1, 0);
}

void AdsManager::onPause(bool paused) {
    if (!paused) {
        // Stopping the earlier routine leaves one prefetch waiting, however quickly pauses and
        // resumes follow each other.
        _resumePrefetchCoroutine.stop();
        _resumePrefetchCoroutine = startRoutine(ResumePrefetchAfterDelay());
        Memory::get().unloadUnusedAssets();
        return;
    }

    // Recorded before the check for an advert, so pauses during adverts count towards the limit
    // too.
    TrackPauseEvent();
    if (_activeFullscreenAdCount > 0)
        return;
    if (ShouldSkipPauseCleanup()) {
        attempt(freeMemory, "Freeing memory on pause failed: ");
        Log::D("Skip PauseTeardown due to frequent pauses or disabled cleanup");
    } else {
        attempt(PauseTeardown, "PauseTeardown failed: ");
    }
}

void AdsManager::onLowMemory() {
    attempt(PauseTeardown, "OnLowMemory cleanup failed: ");
    // An advert destroyed on screen never reports its close, and would hold off every later teardown.
    if (mayDestroyAdverts())
        _activeFullscreenAdCount = 0;
}

void AdsManager::TrackPauseEvent() {
    const DateTime now = Calendar::get().utcNow();
    _pauseEvents.push_back(now);
    CleanupOldPauseEvents(now);
}

void AdsManager::CleanupOldPauseEvents(DateTime now) {
    // Events are in order of arrival, so the loop can stop at the first one still inside the
    // window.
    while (!_pauseEvents.empty() && (now - _pauseEvents.front()).totalSeconds() > view.pauseCleanupWindowSeconds)
        _pauseEvents.pop_front();
}

bool AdsManager::ShouldSkipPauseCleanup() {
    if (!mayDestroyAdverts())
        return true;
    CleanupOldPauseEvents(Calendar::get().utcNow());
    // The present pause is already in the list. With a threshold of 3, the first three pauses
    // within the window may tear down and the fourth is skipped.
    return std::ssize(_pauseEvents) > view.pauseCleanupSkipThresholdPerMinute;
}

void AdsManager::PauseTeardown() {
    freeMemory();
    if (mayDestroyAdverts())
        destroyHeldAdverts();
}

void AdsManager::destroyHeldAdverts() {
    CleanupRewardedGame();
    CleanupRewardedInAppShop();
    RewardedFactory::Instance().ClearAll();
}

void AdsManager::CleanupRewardedGame() {
    RewardedFactory::Instance().ClearSlot(RewardedSlot::Game);
    freeMemory();
}

void AdsManager::CleanupRewardedInAppShop() {
    RewardedFactory::Instance().ClearSlot(RewardedSlot::Shop);
    freeMemory();
}

// A second and two frame ends pass before loading, to keep it apart from the work of resuming.
Routine AdsManager::ResumePrefetchAfterDelay() {
    co_await RealSeconds(1);
    co_await EndOfFrame();
    co_await EndOfFrame();
    IsRewardVideoAdNeedsToBeLoadedToInnAppShop();
}
