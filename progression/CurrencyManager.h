#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

struct PlayerData;

/// The wallet: gems and hearts, stored at every change and shown in the top panel.
class CurrencyManager : public Manager<CurrencyManager> {
public:
    struct View {
        Node CurencyTopPannel;
        Text CurencyTopPannelExtraLifeCountText;
        Text CurencyTopPannelGemsCountText;
    };

    static constexpr char EXTRA_LIFE_PREFS_KEY[] = "extra_life_count";
    static constexpr char GEMS_KEY[] = "gems_count";
    static constexpr char USER_RECEIVED_GEMS_KEY[] = "USER_RECEIVED_GEMS_KEY";
    static constexpr char USER_USED_GEMS_KEY[] = "USER_USED_GEMS_KEY";
    static constexpr char OLD_PLAYER_GEMS_ADDED[] = "OLD_PLAYER_GEMS_ADDED";
    static constexpr int EXTRA_LIFE_PREFS_COUNT_DEFAULT = 1;
    static constexpr int GEMS_COUNT_DEFAULT = 20;

    explicit CurrencyManager(View view);

    /// Reconciles the stored counts with the cloud record. Both are 0 until then.
    void Initialize();
    /// Takes the record's counts over; does nothing for null.
    void SetCurencyFromPlayerData(const PlayerData* data);

    int GetExtraLifeCountinPrefs() const;
    int GetGemsCountinPrefs() const;
    bool IsOldPlayerGemsAdded() const;
    bool IsUserReceivedGems() const;
    int GetUserUsedGems() const;
    bool IsUserUsedGems() const { return GetUserUsedGems() > 0; }
    bool IsPlayerNeedToSpendGems() const { return IsUserReceivedGems() && gemsCount > 0; }
    int GetGemsCount() const { return gemsCount; }
    int GetExtraLifeCount() const { return extraLifeCount; }

    /// True, after asking for the gems shop, when the balance is too small. It spends nothing.
    bool CheckIfNotEnoughGems(int value_to_spend) const;
    /// These two only keep the books: gems come and go through GemsManager.
    void AddGems(int count);
    void UseGems(int count);
    void SaveGemsCount();
    void CheckCurrencyValuesZeroProtection();

    void UpdateUITexts();
    /// After 0.3 s, when the money tree has slid away.
    void ShowCurencyTopPannel();
    void HideCurencyTopPannel() const;
    void OnChangeLanguage() const { refreshDisplay(); }

    int extraLifeCount = 0;
    int gemsCount = 0;
    int ReRollCost = 1;

protected:
    void awake() override;

private:
    static void refreshDisplay();
    void SetUserUsedGems(int count) const;
    Routine showTopPanelAfterDelay();

    View view;
};
