/*
 * Picks the language, applies it, and formats money and time in its culture. At start a stored
 * language is applied again; without one, the device's locale and system language decide. A choice
 * by the device or by a click ends in ChangeLocalization, which updates CurrentLanguage, the
 * questions, the stored preference, the table, and then the culture and the UI, in that order. The
 * LanguageManager and Parser instances must exist by then, while the managers that UpdateUI
 * refreshes may be absent.
 */
#include "foundation/LocalizationManager.h"

#include "duel/NetworkController.h"
#include "foundation/PrefsController.h"
#include "foundation/SettingsManager.h"
#include "platform/Culture.h"
#include "platform/Device.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "progression/ChallengeManager.h"
#include "progression/CurrencyManager.h"
#include "progression/EventsManager.h"
#include "progression/ShoppingManager.h"
#include "quiz/MoneyTree.h"
#include "quiz/Parser.h"
#include "shell/MainMenuManager.h"

#include <algorithm>

namespace {

using Language = LanguageManager::Language;

struct TimeUnits {
    std::string_view language, day, hour, minute;
};

// Also the answer for an unknown culture and for a language that otherUnits lacks.
constexpr TimeUnits englishUnits{"en", "d", "h", "m"};
constexpr TimeUnits otherUnits[] = {
    {"ko", "일", "시", "분"},  {"pl", "d", "g", "min"}, {"zh", "天", "时", "分"}, {"es", "d", "h", "min"},
    {"it", "g", "h", "min"},   {"tr", "g", "s", "dk"},  {"ru", "д", "ч", "м"},    {"fr", "j", "h", "min"},
    {"de", "T", "Std", "Min"}, {"ar", "ي", "س", "د"},   {"pt", "d", "h", "min"},  {"uk", "д", "г", "хв"},
    {"ja", "日", "時", "分"},
};

const TimeUnits& unitsOf(const std::string& cultureName) {
    const std::optional<Culture> culture = Culture::named(cultureName);
    if (!culture) {
        PlatformLog::warning("Error getting localized time format: unknown culture " + cultureName);
        return englishUnits;
    }
    const auto* found = std::ranges::find(otherUnits, culture->twoLetterLanguage(), &TimeUnits::language);
    return found != std::end(otherUnits) ? *found : englishUnits;
}

// Where a system language has regional variants, the exact locale tells them apart: "pt_PT" gives
// "Portuguese" and "pt_BR" gives "Brazilian", while "es_MX" gives "Spanish_LATAM". A language
// without a case of its own is searched by locale or name.
const Language& languageOfDevice(const std::string& locale, const std::string& systemLanguage) {
    const LanguageManager& languages = *LanguageManager::Instance;
    if (systemLanguage == "Arabic")
        return languages.FindLanguageByPrefsName("Arabic");
    if (systemLanguage == "Belarusian")
        return languages.FindLanguageByPrefsName("Russian");
    if (systemLanguage == "English")
        return languages.FindLanguageByCode(locale);
    if (systemLanguage == "Portuguese")
        return languages.FindLanguageByPrefsName(locale == "pt_PT" || locale == "pt_LU" ? "Portuguese" : "Brazilian");
    if (systemLanguage == "Russian")
        return languages.FindLanguageByPrefsName(locale == "ru_UA" ? "Ukrainian" : "Russian");
    if (systemLanguage == "Spanish")
        return languages.FindLanguageByPrefsName(locale == "es_ES" ? "Spanish" : "Spanish_LATAM");
    return languages.FindLanguage(systemLanguage, locale);
}

} // namespace

void LocalizationManager::awake() {
    Instance = this;
}

void LocalizationManager::start() {
    if (PrefsController::getLocalization() == PrefsController::noLanguage)
        AutoLocalization();
    else
        SetLocalizationFromPrefs();
}

void LocalizationManager::AutoLocalization() {
    const Device::Facts& device = Device::get().facts();
    // For this locale the reported language is ignored: "Unknown" fits no case in
    // languageOfDevice, so the general search at its end runs.
    const std::string systemLanguage = device.locale == "fil_PH" ? "Unknown" : device.systemLanguage;
    PlatformLog::info("Localization Settings ID=" + device.locale + " SystemLanguage=" + systemLanguage);
    ChangeLocalization(languageOfDevice(device.locale, systemLanguage));
}

void LocalizationManager::SetLocalizationFromPrefs() {
    LanguageManager& languages = *LanguageManager::Instance;
    const Language& language = languages.FindLanguageByPrefsName(PrefsController::getLocalization());
    // The table has to be switched before SetLanguageSpecificSettings, which reads cultureInfo
    // from it.
    languages.setTableLanguage(language.language_localization_file_name);
    languages.UpdateLanguage(language);
    SetLanguageSpecificSettings(language.language_prefs_name);
    Parser::Instance->LoadQuestions();
}

void LocalizationManager::ClickLocalizationButton(const Language* language) {
    if (!language || language->language_prefs_name.empty() ||
        language->language_prefs_name == PrefsController::getLocalization())
        return;
    // The click comes from a row of the open list, so this toggle closes it.
    LanguageManager::Instance->ShowDropdown();
    ChangeLocalization(*language);
}

void LocalizationManager::ChangeLocalization(const Language& _language) {
    const std::string previous = PrefsController::getLocalization();
    if (_language.language_prefs_name == previous)
        return;

    LanguageManager::Instance->UpdateLanguage(_language);
    // By now CurrentLanguage is the new language, but the stored preference still names the
    // previous one.
    if (previous == PrefsController::noLanguage)
        Parser::Instance->LoadQuestions();
    else
        Parser::Instance->onChangeLanguage();
    // Has to come before SetLanguageSpecificSettings, where IsArabian reads it: stored later, a
    // change to Arabic would leave the labels left-to-right.
    PrefsController::setLocalization(_language.language_prefs_name);
    LanguageManager::Instance->setTableLanguage(_language.language_localization_file_name);
    SetLanguageSpecificSettings(_language.language_prefs_name);
    // The duel region and app version are fields of the language record, so a connection made
    // under the previous language is dropped.
    if (NetworkController::Instance)
        NetworkController::Instance->Disconnect();
}

void LocalizationManager::SetLanguageSpecificSettings(const std::string& language) {
    LanguageManager& languages = *LanguageManager::Instance;
    // Undone first, so that a change away from Arabic gets its bindings and left-to-right layout
    // back.
    languages.RevertArabianLanguageTextAndUiFix();
    // Set before UpdateUI, so that money and times formatted there use the new culture. The name
    // is taken unshaped, since in Arabic the shaped text would turn a name such as "ar-SA" into
    // "AS-ra".
    setCultureInfo(language == "English_GB" ? "en-GB" : languages.GetTableTranslationText("cultureInfo"));
    UpdateUI();
    // Comes last, so that labels made or rewritten by UpdateUI are covered too.
    if (languages.IsArabian())
        languages.SetArabianLanguageTextAndUiFix();
}

void LocalizationManager::UpdateUI() {
    if (SettingsManager::Instance)
        SettingsManager::Instance->updateSettings();
    if (MainMenuManager::Instance)
        MainMenuManager::Instance->SetStatisticPanel();
    if (ChallengeManager::Instance)
        ChallengeManager::Instance->CreateChallangeDescription();
    if (MoneyTree::Instance)
        MoneyTree::Instance->ChangeLanguage();
    if (ShoppingManager::Instance)
        ShoppingManager::Instance->ChangeLanguage();
    if (CurrencyManager::Instance)
        CurrencyManager::Instance->OnChangeLanguage();
    if (EventsManager::Instance)
        EventsManager::Instance->ReloadAllQuestionsForLanguage();
}

void LocalizationManager::setCultureInfo(const std::string& name) {
    cultureInfo = name.empty() ? "en-US" : name;
}

std::string LocalizationManager::getCultureInfoMoney(std::int64_t value) const {
    const std::optional<Culture> culture = Culture::named(cultureInfo);
    if (!culture)
        return currencySign + std::to_string(value);
    // Grouping commas become dots and spaces vanish: "1,000,000" ends as "1.000.000" and "1 000
    // 000" as "1000000". The sign stands in front whatever the culture, and with an unknown one
    // the digits stay ungrouped.
    return currencySign + Strings::replace(Strings::replace(culture->formatGrouped(value), ",", "."), " ", "");
}

std::string LocalizationManager::getTotalMoneyCurrencyFormat() const {
    return getCultureInfoMoney(PrefsController::getTotalMoneyWin());
}

std::string LocalizationManager::getCurrencySign() const {
    return currencySign;
}

std::string LocalizationManager::GetLocalizedTimeFormat(int days, int hours, int minutes) const {
    const TimeUnits& units = unitsOf(cultureInfo);
    std::string text;
    if (days > 0)
        text += Strings::format("{0}{1} ", days, units.day);
    // Once there are days, hours are written even when zero: 1, 0 and 5 give "1d 0h 5m" in
    // English, while 0, 0 and 5 give "5m".
    if (days > 0 || hours > 0)
        text += Strings::format("{0}{1} ", hours, units.hour);
    return text + Strings::format("{0}{1}", minutes, units.minute);
}
