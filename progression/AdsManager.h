#pragma once

#include "platform/engine/Component.h"
#include "progression/RewardedFactory.h"

#include <deque>
#include <optional>
#include <string>

class ConsentForm;

/// Asks for consent, starts the advertising network and shows the game's one advert: the gems shop's rewarded video.
class AdsManager : public Manager<AdsManager> {
public:
    struct View {
        std::string RewardAdUnitId;
        int pauseCleanupSkipThresholdPerMinute = 3;
        float pauseCleanupWindowSeconds = 60;
    };

    static constexpr int LowMemoryThresholdMb = 2500;

    explicit AdsManager(View view);

    bool IsLoadRewardedAdInAppShop() const;
    /// Loads the shop's video if one is wanted and none is ready.
    void IsRewardVideoAdNeedsToBeLoadedToInnAppShop() const;
    void ShowRewardAdToUserInAppShop();
    /// An advert has left the screen, or never got there.
    void onFullscreenAdEnded();

    // Placements that games and duels announce. None of them carries an advert.
    void isInterstitialAdNeedsToBeLoaded() const {}
    void isRewardVideoAdNeedsToBeLoaded() const {}
    void ShowInterstitialAd(const std::string& /*placement*/) const {}
    void ShowRewardAdToUser() const {}
    bool isLoadRewardedAd() const { return false; }
    bool isInterstitialAdLoad() const { return false; }

    /// The single-player game's mark that its free continues are spent.
    bool isPlayerRewarded = false;

protected:
    void awake() override;
    void start() override;
    void onPause(bool paused) override;
    void onLowMemory() override;
    void onDestroy() override;

private:
    using Error = std::optional<std::string>;

    void StartAdsInit();
    void HandleInitCompleteAction();
    static void AdsLoadFinished();

    void OnConsentInfoUpdated(const Error& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const Error& error);
    Routine ShowConsentFormWithCleanup();
    void OnShowForm(const Error& error);

    static bool IsSuitableForAdsToInnAppShop();
    static bool IsLowMemoryDevice();
    Routine ShowRewardedWithCleanup(RewardedSlot slot, std::function<void()> onUserEarnedReward);
    Routine PreFullscreenCleanup();

    void TrackPauseEvent();
    void CleanupOldPauseEvents(DateTime now);
    bool ShouldSkipPauseCleanup();
    static void PauseTeardown();
    static void CleanupRewardedGame();
    static void CleanupRewardedInAppShop();
    static void destroyHeldAdverts();
    Routine ResumePrefetchAfterDelay();

    View view;
    std::shared_ptr<ConsentForm> _consentForm;
    bool isAdsInitStarted = false;
    bool isAdsInitDone = false;
    int _activeFullscreenAdCount = 0;
    RoutineHandle _resumePrefetchCoroutine;
    std::deque<DateTime> _pauseEvents;
};
