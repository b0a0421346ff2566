#pragma once

#include "foundation/LanguageManager.h"

#include <cstdint>

/// Chooses the language at the first start, restores it later, carries a change through the game, and formats money
/// and durations.
class LocalizationManager : public Manager<LocalizationManager> {
public:
    void ChangeLocalization(const LanguageManager::Language& _language);
    void ClickLocalizationButton(const LanguageManager::Language* language);

    /// The currency sign and the grouped amount, such as "<sprite=1>1.000.000". Not prepared for Arabic.
    std::string getCultureInfoMoney(std::int64_t value) const;
    std::string LongToCurrencyFormat(std::int64_t value) const { return getCultureInfoMoney(value); }
    std::string getTotalMoneyCurrencyFormat() const;
    std::string getCurrencySign() const;

    /// Such as "2d 0h 5m". Not prepared for Arabic.
    std::string GetLocalizedTimeFormat(int days, int hours, int minutes) const;

    /// An empty name gives "en-US".
    void setCultureInfo(const std::string& name);

protected:
    void awake() override;
    void start() override;

private:
    void AutoLocalization();
    void SetLocalizationFromPrefs();
    void SetLanguageSpecificSettings(const std::string& language);
    void UpdateUI();

    std::string currencySign = "<sprite=1>";
    std::string cultureInfo = "en-US";
};
