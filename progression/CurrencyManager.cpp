/*
 * Keeps the gem and heart balances in memory and mirrors them to the local key-value store and,
 * through the save manager, to the cloud. Initialize picks the starting balances from those
 * sources, then has the hearts and gems managers redraw. Afterwards AddGems and UseGems change the
 * gem balance and pass through SaveGemsCount, which clamps, stores and then uploads. The stored
 * counts also serve the cloud save, so a new balance has to reach the store before SaveToDatabase
 * is called.
 */
#include "progression/CurrencyManager.h"

#include "foundation/FireBaseInit.h"
#include "foundation/SettingsManager.h"
#include "platform/KeyValueStore.h"
#include "platform/PlatformLog.h"
#include "progression/GemsManager.h"
#include "progression/RewardsManager.h"
#include "quiz/Parser.h"
#include "shell/PlayerDataSaveManager.h"

#include <algorithm>
#include <climits>

namespace {

int stored(const char* key, int fallback = 0) {
    return KeyValueStore::get().getInt(key, fallback);
}

void store(const char* key, int value) {
    KeyValueStore::get().setInt(key, value);
    KeyValueStore::get().flush();
}

/// A count comes from a file or from the cloud, so it may be anything: a sum must not wrap round.
int sum(std::int64_t count, std::int64_t change) {
    // Both operands are 64-bit, so the addition cannot overflow for int counts: 2147483647 plus 1
    // is held at 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(count + change, INT_MIN, INT_MAX));
}

} // namespace

CurrencyManager::CurrencyManager(View view) : view(std::move(view)) {}

void CurrencyManager::awake() {
    // The first instance keeps the place; a later one does not take it over.
    if (!Instance)
        Instance = this;
}

void CurrencyManager::Initialize() {
    PlayerDataSaveManager* cloud = PlayerDataSaveManager::Instance;

    extraLifeCount = stored(EXTRA_LIFE_PREFS_KEY, EXTRA_LIFE_PREFS_COUNT_DEFAULT);
    if (cloud && cloud->playerData) {
        const PlayerData& record = *cloud->playerData;
        // The largest count wins, so hearts are never lost here: 2 in the cloud and 5 on the
        // device give 5, and negative counts give 0.
        extraLifeCount = std::max({record.Hearts, extraLifeCount, 0});
        store(EXTRA_LIFE_PREFS_KEY, extraLifeCount);
        // The gems follow the copy whose statistics were kept: a device that played on while signed out keeps its own.
        if (record.OldPlayerGemsAdded && cloud->isCloudDataRestored) {
            gemsCount = std::max(record.Gems, 0);
            // The write below reads the store, and would put this device's older count back into the cloud.
            store(GEMS_KEY, gemsCount);
        } else {
            gemsCount = GetGemsCountinPrefs();
        }
        store(OLD_PLAYER_GEMS_ADDED, 1);
        cloud->SetOldPlayerGemsAdded(true);
    } else {
        // Without a cloud record a missing count falls back to the constant 20, not to the
        // configured first-time amount that GetGemsCountinPrefs uses.
        gemsCount = stored(GEMS_KEY, GEMS_COUNT_DEFAULT);
    }
    if (cloud)
        cloud->SaveToDatabase();

    CheckCurrencyValuesZeroProtection();
    refreshDisplay();
    PlatformLog::info("CurrencyManager Initialize gemsCount: " + std::to_string(gemsCount) +
                      " extraLifeCount: " + std::to_string(extraLifeCount));
}

void CurrencyManager::SetCurencyFromPlayerData(const PlayerData* data) {
    if (!data)
        return;
    extraLifeCount = data->Hearts;
    gemsCount = data->Gems;
    // Clamped before the two writes, so a negative count in the record is stored as 0.
    CheckCurrencyValuesZeroProtection();
    store(EXTRA_LIFE_PREFS_KEY, extraLifeCount);
    store(GEMS_KEY, gemsCount);
}

int CurrencyManager::GetExtraLifeCountinPrefs() const {
    return stored(EXTRA_LIFE_PREFS_KEY, static_cast<int>(FireBaseInit::Instance->ExtraLifeCountFirstTime));
}

int CurrencyManager::GetGemsCountinPrefs() const {
    // FireBaseInit::Instance is read even when a count is already stored, so it must exist before
    // this call.
    return stored(GEMS_KEY, static_cast<int>(FireBaseInit::Instance->GemsCountFirstTime));
}

bool CurrencyManager::IsOldPlayerGemsAdded() const {
    return stored(OLD_PLAYER_GEMS_ADDED) == 1;
}

bool CurrencyManager::IsUserReceivedGems() const {
    return stored(USER_RECEIVED_GEMS_KEY) == 1;
}

int CurrencyManager::GetUserUsedGems() const {
    return stored(USER_USED_GEMS_KEY);
}

void CurrencyManager::SetUserUsedGems(int count) const {
    // The count is added to the stored total: 5 spent after 12 stores 17.
    store(USER_USED_GEMS_KEY, sum(GetUserUsedGems(), count));
}

bool CurrencyManager::CheckIfNotEnoughGems(int value_to_spend) const {
    // A balance equal to the price is enough: 10 gems pay for 10.
    if (gemsCount >= value_to_spend)
        return false;
    if (GemsManager::Instance)
        GemsManager::Instance->OpenGemsShopDialog();
    return true;
}

void CurrencyManager::AddGems(int count) {
    gemsCount = sum(gemsCount, count);
    SaveGemsCount();
    // This class never clears the flag, so IsPlayerNeedToSpendGems then holds whenever gems
    // remain.
    store(USER_RECEIVED_GEMS_KEY, 1);
}

void CurrencyManager::UseGems(int count) {
    // Widened before the sign changes, because negating INT_MIN as an int would overflow.
    gemsCount = sum(gemsCount, -std::int64_t{count});
    SetUserUsedGems(count);
    // The clamp in here runs before the text is set: spending 5 out of 3 shows 0, not -2, while
    // the used total still grows by 5.
    UpdateUITexts();
    SaveGemsCount();
}

void CurrencyManager::SaveGemsCount() {
    CheckCurrencyValuesZeroProtection();
    store(GEMS_KEY, gemsCount);
    if (PlayerDataSaveManager::Instance)
        PlayerDataSaveManager::Instance->SaveToDatabase();
}

void CurrencyManager::CheckCurrencyValuesZeroProtection() {
    extraLifeCount = std::max(extraLifeCount, 0);
    gemsCount = std::max(gemsCount, 0);
}

void CurrencyManager::UpdateUITexts() {
    CheckCurrencyValuesZeroProtection();
    if (view.CurencyTopPannelExtraLifeCountText)
        view.CurencyTopPannelExtraLifeCountText.setText(RewardsManager::GetExtraLifeCount());
    if (view.CurencyTopPannelGemsCountText)
        view.CurencyTopPannelGemsCountText.setText(std::to_string(gemsCount));

    // With gems switched off remotely, the counter goes when the last one is spent.
    if (GemsManager::Instance && !SettingsManager::Instance->IsGemCurrencyEnabled() &&
        Parser::Instance->IsCategoryDBLoad())
        GemsManager::Instance->GemsUIActive(IsPlayerNeedToSpendGems());
}

void CurrencyManager::ShowCurencyTopPannel() {
    startRoutine(showTopPanelAfterDelay());
}

Routine CurrencyManager::showTopPanelAfterDelay() {
    co_await Seconds(0.3);
    view.CurencyTopPannel.setActive(true);
}

void CurrencyManager::HideCurencyTopPannel() const {
    view.CurencyTopPannel.setActive(false);
}

void CurrencyManager::refreshDisplay() {
    // Either manager may be absent, and then its part of the display is skipped.
    if (RewardsManager::Instance)
        RewardsManager::Instance->UpdateExtraLifeUI();
    if (GemsManager::Instance)
        GemsManager::Instance->Initialize();
}
