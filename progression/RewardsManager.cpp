/*
 * Keeps the heart in the top panel in step with the free continues used in this game, and draws
 * for a gems bonus by calendar day. ResetHeartUsageForNewGame starts the heart afresh and
 * UseUnlimitedExtraLife counts each use. The bonus passes from CheckAndShowGemsBonus to the
 * dialog, and its gems are paid through GemsManager when that closes.
 */
#include "progression/RewardsManager.h"

#include "foundation/FireBaseInit.h"
#include "foundation/ui/UIAnimation.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "platform/Calendar.h"
#include "platform/KeyValueStore.h"
#include "platform/PlatformLog.h"
#include "platform/engine/Random.h"
#include "progression/CurrencyManager.h"
#include "progression/GemsManager.h"
#include "quiz/GameEvent.h"

namespace {

// About one draw in five wins.
constexpr float dailyBonusChance = 0.2f;

} // namespace

RewardsManager::RewardsManager(View view) : view(std::move(view)) {}

void RewardsManager::awake() {
    if (!Instance)
        Instance = this;
    // The dialog has no other way out than its gems, so a game that a link starts collects them.
    listen(GameEvent::GAME_LEFT, &RewardsManager::OnGemsBonusDialogCloseClick);
}

void RewardsManager::UpdateExtraLifeUI() const {
    if (!CurrencyManager::Instance)
        return;
    CurrencyManager::Instance->UpdateUITexts();
    // Once the heart has been used, only the texts are refreshed, so a grey heart is not turned
    // red again.
    if (!view.CurencyTopPannelRewardLifeImage || isHeartUsedInCurrentGame)
        return;

    SetHeartActiveStatus(true);
    auto& pulse = *view.CurencyTopPannelRewardLifeImage.component<UIAnimation>();
    pulse.autoStartAnimation = true;
    pulse.PlayAnimation();
}

void RewardsManager::UseUnlimitedExtraLife() {
    ++freeContinuesInOneGame;
    view.heart_use_effect.play();

    // With a limit of 3, the first two uses leave the heart red and the third turns it grey.
    if (freeContinuesInOneGame >= FireBaseInit::Instance->CountToShowLoseAdDialogueInOneGame) {
        auto& pulse = *view.CurencyTopPannelRewardLifeImage.component<UIAnimation>();
        // Or the grey heart would beat again each time the top panel comes back.
        pulse.autoStartAnimation = false;
        pulse.StopAnimation();
        SetHeartActiveStatus(false);
    }
    // Has to be set before the update below, which would otherwise make the heart red and start
    // its pulse again.
    isHeartUsedInCurrentGame = true;
    UpdateExtraLifeUI();
}

void RewardsManager::ResetHeartUsageForNewGame() {
    freeContinuesInOneGame = 0;
    // Cleared before the update, which can then show the red, beating heart again.
    isHeartUsedInCurrentGame = false;
    UpdateExtraLifeUI();
}

void RewardsManager::SetHeartActiveStatus(bool value) const {
    if (view.CurencyTopPannelRewardLifeImage)
        view.CurencyTopPannelRewardLifeImage.setSprite(value ? view.red_heard_sprite : view.gray_heard_sprite);
}

// A first session has no stored date, so it draws nothing and only saves today. Text that cannot
// be read is logged and then replaced by today's date.
void RewardsManager::CheckAndShowGemsBonus() {
    const std::string lastSession = KeyValueStore::get().getString(LAST_SESSION_DATE_KEY);
    try {
        if (const auto date = DateTime::parse(lastSession)) {
            // Also leaves when the stored day lies ahead of a clock set back; the later date
            // stays, so no extra draw is won.
            if (date->date() >= Calendar::get().today())
                return;
            if (Random::value() <= dailyBonusChance)
                ShowGemsBonusDialog();
        } else if (!lastSession.empty()) {
            PlatformLog::info("Date error: " + lastSession);
        }
    } catch (const std::exception& failure) {
        PlatformLog::error(std::string("Random bonus error: ") + failure.what());
    }
    // Saved whether the draw was won or lost, and after an error too, so that a lost draw is not
    // repeated the same day.
    SaveSessionDate();
}

void RewardsManager::SaveSessionDate() const {
    try {
        KeyValueStore::get().setString(LAST_SESSION_DATE_KEY, Calendar::get().today().dateText());
        KeyValueStore::get().flush();
    } catch (const std::exception& failure) {
        PlatformLog::error(std::string("Save session date error: ") + failure.what());
    }
}

void RewardsManager::ShowGemsBonusDialog() {
    if (!GemsManager::canEarnGems() || !view.GemsBonusDialog)
        return;
    // Marks the gems as owed only once the dialog is sure to open; otherwise a later GAME_LEFT
    // would pay for a bonus never shown.
    isBonusUnclaimed = true;
    view.GemsBonusDialog.setActive(true);
    view.GemsBonusDialog.component<UIDialogAnimator>()->Show();
}

void RewardsManager::HideGemsBonusDialog() const {
    if (view.GemsBonusDialog)
        view.GemsBonusDialog.component<UIDialogAnimator>()->Hide();
}

void RewardsManager::OnGemsBonusDialogCloseClick() {
    // Reads and clears the mark in one step, so a double tap, or a game left after closing, pays
    // once. Without an open bonus, GAME_LEFT does nothing here.
    if (!std::exchange(isBonusUnclaimed, false))
        return;
    HideGemsBonusDialog();
    GemsManager::Instance->AddGemsWithAnimation(RANDOM_BONUS_GEMS, "random_bonus");
}
