/*
 * Declares the manager that ties the shop dialog, the daily gift and the gem counters to one set
 * of widgets. Initialize sets up the panels and the gift, and the click handlers then drive the
 * rest. The claim time and the countdown handle are the state that the daily gift methods share.
 */
#pragma once

#include "platform/DateTime.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <string>

/// The gems shop, and the one road by which gems are earned and spent.
class GemsManager : public Manager<GemsManager> {
public:
    // Handed over once, in the constructor. Only CurencyBottomPannelGemsShopView is tested before
    // use, so the other widgets have to be filled in.
    struct View {
        /// Carries a UIDialogAnimator.
        Node GemsShopDialog;
        Node CurencyTopPannelGemsView;
        // May be left empty where the scene has no such button.
        Node CurencyBottomPannelGemsShopView;
        Particles CurencyTopPannelGemImageAddEffect;
        Particles CurencyTopPannelGemImageUseEffect;
        Button inAppShopGetGemsWithAdsButton;
        Image inAppShopGetGemsWithAdsButtonImage;
        Image inAppShopGetGemsWithAdsPriceImage;
        Button dailyFreeGemsButton;
        Text dailyFreeGemsButtonText;
        Image dailyFreeGemsButtonImage;
        Image dailyFreeGemsIcon;
        // The normal and grey sprites serve both the advert offer and the daily one.
        Sprite normal_gem_icon;
        Sprite gray_gem_icon;
        Sprite button_normal_icon;
        Sprite button_gray_icon;
    };

    static constexpr int AD_REWARD_GEM_COUNT = 5;
    static constexpr int DAILY_FREE_GEMS = 10;
    // Holds the claim as DateTime text. Under another key the old claim would not be found, and
    // the gift could be taken twice in a day.
    static constexpr char LAST_BONUS_CLAIM_TIME_KEY[] = "LastDailyFreeGemsClaimTime";

    explicit GemsManager(View view);

    /// False while gems are off, and for a player who may only spend what is left from when they were on.
    static bool canEarnGems();

    void Initialize();
    void GemsUIActive(bool value) const;
    void UpdateGemsUI() const;

    void OpenGemsShopDialog();
    void OpenGemsShopDialogClickButton(const std::string& source);
    void CloseGemsShopDialog() const;

    void InAppShopGetGemsWithAdsButton(bool active) const;
    void OnInAppShopGetGemsWithAdsButtonClick() const;
    void RewardUserFromAdsInShop();

    void ShowDailyFreeGemsButton();
    void InitializeDailyFreeGems();
    void CheckAndUpdateDailyFreeGems();
    void UpdateDailyFreeGemsButton(bool isAvailable) const;
    void StartCountdownToMidnight(DateTime targetTime);
    void UpdateDailyFreeGemsButtonText(TimeSpan timeLeft) const;
    void OnDailyFreeGemsButtonClick();

    void AddGemsWithAnimation(int count, const std::string& acquisition_method);
    /// The balance is not tested here: ask CurrencyManager::CheckIfNotEnoughGems first.
    void UseGems(int count, const std::string& action) const;
    void UseOneGem(const std::string& action) const { UseGems(1, action); }

protected:
    void awake() override;

private:
    void makeWay();
    void showOffer(const Button& button, const Image& icon, const Image& plate, bool available) const;
    bool todayIsClaimed() const;
    DateTime endOfClaimedDay() const;
    Routine countDownTo(DateTime targetTime);
    Routine showAddedGems();

    View view;
    // Holds no claim until InitializeDailyFreeGems has read the store, so that has to run before
    // the gift's state is judged.
    DateTime lastBonusClaimTime;
    // At most one countdown at a time: StartCountdownToMidnight stops the previous one first.
    RoutineHandle countdownCoroutine;
};
