/*
 * Runs the gems shop and hands out, spends and shows gems, while CurrencyManager keeps the
 * balance. Gifts reach the balance through AddGemsWithAnimation, which asks canEarnGems first;
 * spending goes through UseGems and has no such gate. The daily gift rests on lastBonusClaimTime,
 * loaded from the key-value store, which decides whether the button is on offer or a countdown
 * runs on it. Opening the shop may pause the game timer, and closing it asks the same question
 * before the timer plays on.
 */
#include "progression/GemsManager.h"

#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/LanguageManager.h"
#include "foundation/SettingsManager.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "platform/Calendar.h"
#include "platform/KeyValueStore.h"
#include "platform/Strings.h"
#include "progression/AdsManager.h"
#include "progression/Countdown.h"
#include "progression/CurrencyManager.h"
#include "quiz/AnswerButtonAnimator.h"
#include "quiz/CategoryManager.h"
#include "quiz/GameEvent.h"
#include "quiz/GameTimer.h"
#include "quiz/LifeLineManager.h"
#include "quiz/Parser.h"

namespace {

/// The category and after-answer dialogs hold the timer themselves, so the shop leaves it alone there.
bool shopHoldsTimer() {
    // The timer's own instance is tested first, so without a timer none of the other managers is
    // touched.
    return GameTimer::Instance && SettingsManager::Instance->GameWithTimer && GameTimer::Instance->IsTimerActive() &&
           !CategoryManager::Instance->IsCategoryDialogActive() &&
           !AnswerButtonAnimator::Instance->IsCorrectAnswerDialogActive();
}

} // namespace

GemsManager::GemsManager(View view) : view(std::move(view)) {}

void GemsManager::awake() {
    if (!Instance)
        Instance = this;
    listen(GameEvent::GAME_LEFT, &GemsManager::makeWay);
}

/// A link or a notification can start a game while the shop is open.
void GemsManager::makeWay() {
    // The dialog is hidden directly, not through CloseGemsShopDialog, so the timer is not set
    // going again here.
    view.GemsShopDialog.component<UIDialogAnimator>()->Hide();
}

bool GemsManager::canEarnGems() {
    if (!SettingsManager::Instance->IsGemCurrencyEnabled())
        return false;
    // Earning stops only when all three hold: the categories are loaded, the update switch is off
    // and the player still has gems to spend. If any one fails, gems can be earned as usual.
    const bool spendingDown = Parser::Instance->IsCategoryDBLoad() && !FireBaseInit::Instance->EnableGemsInappUpdate &&
                              CurrencyManager::Instance->IsPlayerNeedToSpendGems();
    return !spendingDown;
}

void GemsManager::Initialize() {
    const bool gemsAreOn = SettingsManager::Instance->IsGemCurrencyEnabled();
    // Called before the early return, so that the top panel is also hidden when gems are off.
    GemsUIActive(gemsAreOn);
    if (!gemsAreOn)
        return;
    UpdateGemsUI();
    InitializeDailyFreeGems();
}

void GemsManager::GemsUIActive(bool value) const {
    const bool kids = SettingsManager::Instance->IsKidsMode();
    // In kids mode the button is hidden without looking at FireBaseInit. Otherwise, while there is
    // no FireBaseInit, the button keeps the state it has. The value argument governs the top panel
    // alone.
    if (const Node& shopButton = view.CurencyBottomPannelGemsShopView; shopButton && (kids || FireBaseInit::Instance))
        shopButton.setActive(!kids && FireBaseInit::Instance->EnableGemsInappUpdate &&
                             Parser::Instance->IsCategoryDBLoad());
    view.CurencyTopPannelGemsView.setActive(!kids && value);
}

void GemsManager::UpdateGemsUI() const {
    CurrencyManager::Instance->UpdateUITexts();
    // The life line price icons are refreshed only when the balance has run out, at zero or below.
    if (LifeLineManager::Instance && CurrencyManager::Instance->gemsCount <= 0)
        LifeLineManager::Instance->SetLifeLinesGemsPricesIconsVisibility();
}

void GemsManager::OpenGemsShopDialog() {
    if (!canEarnGems())
        return;
    // The daily gift is brought up to date even if the shop is already open. The return below then
    // keeps the click sound, the pause and the analytics event from being repeated.
    ShowDailyFreeGemsButton();
    if (view.GemsShopDialog.activeSelf())
        return;
    view.GemsShopDialog.setActive(true);
    view.GemsShopDialog.component<UIDialogAnimator>()->Show();

    const bool videoIsReady = AdsManager::Instance->IsLoadRewardedAdInAppShop();
    InAppShopGetGemsWithAdsButton(videoIsReady);
    if (!videoIsReady)
        AdsManager::Instance->IsRewardVideoAdNeedsToBeLoadedToInnAppShop();

    AudioManager::Instance->playClick();
    if (shopHoldsTimer())
        GameTimer::Instance->Pause();
    if (AnswerButtonAnimator::Instance)
        AnswerButtonAnimator::Instance->StopCorrectDialogButtonTimerAnimation();
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent("gems_shop_shown");
}

void GemsManager::OpenGemsShopDialogClickButton(const std::string& source) {
    // This event counts the attempt, so it is sent even when canEarnGems then refuses;
    // gems_shop_shown is sent only when the dialog really opens.
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent("store_opened", {{"source", source}});
    OpenGemsShopDialog();
}

void GemsManager::CloseGemsShopDialog() const {
    // Without this test, closing a shop that is not open could set a timer going that something
    // else had paused.
    if (!view.GemsShopDialog.activeSelf())
        return;
    view.GemsShopDialog.component<UIDialogAnimator>()->Hide();
    if (shopHoldsTimer())
        GameTimer::Instance->Play();
}

// Clicking, icon and plate change together, so a button cannot look on offer while refusing taps,
// or the reverse.
void GemsManager::showOffer(const Button& button, const Image& icon, const Image& plate, bool available) const {
    button.setInteractable(available);
    icon.setSprite(available ? view.normal_gem_icon : view.gray_gem_icon);
    plate.setSprite(available ? view.button_normal_icon : view.button_gray_icon);
}

void GemsManager::InAppShopGetGemsWithAdsButton(bool active) const {
    showOffer(view.inAppShopGetGemsWithAdsButton, view.inAppShopGetGemsWithAdsButtonImage,
              view.inAppShopGetGemsWithAdsPriceImage, active);
}

void GemsManager::OnInAppShopGetGemsWithAdsButtonClick() const {
    AdsManager::Instance->ShowRewardAdToUserInAppShop();
}

void GemsManager::RewardUserFromAdsInShop() {
    AddGemsWithAnimation(AD_REWARD_GEM_COUNT, "inapp_shop_ads");
    // The advert has been used up, so the button goes grey and the next advert is asked for.
    InAppShopGetGemsWithAdsButton(false);
    AdsManager::Instance->IsRewardVideoAdNeedsToBeLoadedToInnAppShop();
}

void GemsManager::ShowDailyFreeGemsButton() {
    view.dailyFreeGemsButton.setActive(true);
    InitializeDailyFreeGems();
}

void GemsManager::InitializeDailyFreeGems() {
    // A claim that cannot be read counts as none.
    const std::string lastClaim = KeyValueStore::get().getString(LAST_BONUS_CLAIM_TIME_KEY);
    lastBonusClaimTime = DateTime::parse(lastClaim).value_or(DateTime());
    // Must follow the line above, because the check reads lastBonusClaimTime.
    CheckAndUpdateDailyFreeGems();
}

void GemsManager::CheckAndUpdateDailyFreeGems() {
    const bool isAvailable = !todayIsClaimed();
    UpdateDailyFreeGemsButton(isAvailable);
    // The handle is emptied as the countdown is stopped, so no old countdown can go on writing
    // over the free text.
    if (isAvailable)
        std::exchange(countdownCoroutine, {}).stop();
    else
        StartCountdownToMidnight(endOfClaimedDay());
}

/// Also true when the clock has been set back to before the day of the claim.
bool GemsManager::todayIsClaimed() const {
    // With a claim on 5 March, the gift is refused on 5 March and on 4 March, and is free again
    // from 6 March.
    return lastBonusClaimTime.date() >= Calendar::get().today();
}

/// The next midnight, unless the clock has been set back to before the claimed day: that day is not given twice.
DateTime GemsManager::endOfClaimedDay() const {
    // A claim on 5 March at 18:00 gives 6 March at 00:00. If the clock then says 3 March at noon,
    // the countdown starts from 60 hours.
    return lastBonusClaimTime.date().addDays(1);
}

void GemsManager::UpdateDailyFreeGemsButton(bool isAvailable) const {
    showOffer(view.dailyFreeGemsButton, view.dailyFreeGemsIcon, view.dailyFreeGemsButtonImage, isAvailable);
    if (isAvailable)
        view.dailyFreeGemsButtonText.setText(LanguageManager::Instance->GetTranslationText("inapp_shop_free_text"));
    else
        UpdateDailyFreeGemsButtonText({});
}

void GemsManager::StartCountdownToMidnight(DateTime targetTime) {
    // Shop openings come here again on a claimed day; without the stop, two countdowns would write
    // to the same label.
    countdownCoroutine.stop();
    countdownCoroutine = startRoutine(countDownTo(targetTime));
}

Routine GemsManager::countDownTo(DateTime targetTime) {
    // The time left is worked out afresh on each pass instead of taking off a second, so late
    // wake-ups do not add up. A target already past skips the loop and offers the gift at once.
    for (TimeSpan left = Countdown::until(targetTime); left > TimeSpan{}; left = Countdown::until(targetTime)) {
        UpdateDailyFreeGemsButtonText(left);
        co_await Seconds(1);
    }
    UpdateDailyFreeGemsButton(true);
}

void GemsManager::UpdateDailyFreeGemsButtonText(TimeSpan timeLeft) const {
    const Text& label = view.dailyFreeGemsButtonText;
    const std::string time = Countdown::clockText(timeLeft);
    // The label also shows a word, so in Arabic it draws from the right.
    label.setText(label.rightToLeft() ? Strings::reversed(time) : time);
}

void GemsManager::OnDailyFreeGemsButtonClick() {
    // The clock may have been set back while the gift was on offer.
    if (todayIsClaimed())
        return CheckAndUpdateDailyFreeGems();
    AddGemsWithAnimation(DAILY_FREE_GEMS, "daily_free_gems_bonus");
    // Set before endOfClaimedDay is called below, which counts from this value.
    lastBonusClaimTime = Calendar::get().now();
    KeyValueStore::get().setString(LAST_BONUS_CLAIM_TIME_KEY, lastBonusClaimTime.text());
    // Written out at once, so that the claim is still known if the game is closed right after the
    // gift.
    KeyValueStore::get().flush();
    UpdateDailyFreeGemsButton(false);
    StartCountdownToMidnight(endOfClaimedDay());
}

void GemsManager::AddGemsWithAnimation(int count, const std::string& acquisition_method) {
    if (!canEarnGems())
        return;
    // The balance grows immediately; the texts and the effect follow 0.3 seconds later in
    // showAddedGems.
    CurrencyManager::Instance->AddGems(count);
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent("diamond_acquired",
                                         {{"acquisition_method", acquisition_method}, {"quantity", count}});
    startRoutine(showAddedGems());
}

Routine GemsManager::showAddedGems() {
    co_await Seconds(0.3);
    UpdateGemsUI();
    view.CurencyTopPannelGemImageAddEffect.play();
}

// Does not ask canEarnGems, so that a player who can no longer earn gems can still use up the
// rest.
void GemsManager::UseGems(int count, const std::string& action) const {
    CurrencyManager::Instance->UseGems(count);
    view.CurencyTopPannelGemImageUseEffect.play();
    UpdateGemsUI();
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent("diamond_spent", {{"action", action}, {"quantity", count}});
}
