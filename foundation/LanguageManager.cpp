/*
 * Loads the languages once, builds a picker row for each, and serves texts from the table of the
 * language in use. The records sit in a constant list, so rows and CurrentLanguage can point into
 * it. The language in use is held in two places: CurrentLanguage, which UpdateLanguage sets, and
 * the stored preference, which decides whether texts are shaped for Arabic. LocalizationManager
 * keeps these two and the table in step; the methods here change just their own part.
 */
#include "foundation/LanguageManager.h"

#include "foundation/AudioManager.h"
#include "foundation/Dropdown.h"
#include "foundation/LanguageItemView.h"
#include "foundation/Log.h"
#include "foundation/PrefsController.h"
#include "platform/ArabicShaping.h"
#include "platform/Files.h"
#include "platform/PlatformLog.h"
#include "platform/Regex.h"
#include "platform/Scene.h"
#include "platform/Strings.h"

#include <algorithm>

namespace {

using Language = LanguageManager::Language;

Language languageFrom(const Json& record) {
    const auto text = [&](const char* field) { return record[field].asString(); };
    return {
        .language_display_name = text("language_display_name"),
        .language_prefs_name = text("language_prefs_name"),
        .language_localization_file_name = text("language_localization_file_name"),
        .language_events_file_name = text("language_events_file_name"),
        .language_icon = Sprite::named(text("language_icon")),
        .language_code = text("language_code"),
        .main_questions = text("main_questions"),
        .new_questions = text("new_questions"),
        .easy_questions = text("easy_questions"),
        .good_questions = text("good_questions"),
        .regional_questions = text("regional_questions"),
        .kids_questions = text("kids_questions"),
        .categoty_questions = text("categoty_questions"),
        .xmass_questions = text("xmass_questions"),
        .NetworkFixedRegion = text("NetworkFixedRegion"),
        .NetworkAppVersion = text("NetworkAppVersion"),
    };
}

std::vector<Language> readLanguages() {
    const Json records = Files::get().jsonResource("languages");
    std::vector<Language> languages;
    for (const Json& record : records.elements())
        languages.push_back(languageFrom(record));

    // An empty list would break language_list.front(), on which the searches and
    // GetCurrentLanguage fall back. The network fields of this record stay empty, so it has no
    // duels.
    if (languages.empty()) {
        Log::E("languages.json lists no language; going on in English");
        Language& english = languages.emplace_back();
        english.language_display_name = english.language_prefs_name = "English";
        english.language_localization_file_name = "English";
        english.main_questions = "main_en";
    }
    return languages;
}

// The result refers into the list, which must be non-empty and outlive it. Among several fits the
// earliest record wins, so the order in languages.json matters.
const Language& findOrFirst(const std::vector<Language>& languages, const auto& fits) {
    const auto found = std::ranges::find_if(languages, fits);
    return found != languages.end() ? *found : languages.front();
}

/// A right-to-left label draws every character to the left of the one before. Latin and digit runs and parentheses
/// are turned round beforehand, so that they come out readable.
std::string reverseLeftToRightRuns(const std::string& text) {
    // A tag is tried first and kept, or its letters would be reversed as a run. A run takes in the
    // spaces between its words, so the words change places as well: "Level 15" becomes "51 leveL",
    // which reads "Level 15" when drawn from the right.
    static const Regex tagOrRun(R"((<[^>]+>)|[a-zA-Z0-9.:*,/%-]+(?:\s+[a-zA-Z0-9.:*,/%-]+)*)");
    std::string result = tagOrRun.replace(
        text, [](const Regex::Groups& match) { return match[1].empty() ? Strings::reversed(match[0]) : match[0]; });
    // Parentheses belong to no run, so they are still in place and are exchanged here: "(abc)" is
    // "(cba)" by now and leaves as ")cba(".
    for (char& character : result) {
        if (character == '(')
            character = ')';
        else if (character == ')')
            character = '(';
    }
    return result;
}

} // namespace

LanguageManager::LanguageManager(View view) : language_list(readLanguages()), view(std::move(view)) {}

void LanguageManager::awake() {
    Instance = this;
    for (const Language& language : language_list) {
        const Node row = view.LanguageItemViewTemplate.instantiate(
            view.LanguagesContentGroup, view.LanguageItemViewTemplate.name() + "." + language.language_prefs_name);
        auto& item = row.add<LanguageItemView>(LanguageItemView::View::of(row));
        // Filtering and checkmarking dereference the row's language, so it is set before the row
        // joins the list.
        item.SetLanguage(language);
        Button(row).onClick([&item] { item.OnClick(); });
        LanguageItemList.push_back(&item);
    }
    sizeContent(LanguageItemList.size());
}

std::string LanguageManager::GetTranslationText(const std::string& translation_name,
                                                const std::string& fallback) const {
    return FixArabic(table.text(translation_name, fallback));
}

std::string LanguageManager::GetTableTranslationText(const std::string& translation_name,
                                                     const std::string& fallback) const {
    return table.text(translation_name, fallback);
}

void LanguageManager::setTableLanguage(const std::string& language_localization_file_name) {
    table.setLanguage(language_localization_file_name);
    // The translator reads Instance at each call and gives the key back when there is none. It
    // returns the table's text unshaped.
    Scene::get().setTranslator([](const std::string& key) { return Instance ? Instance->table.text(key) : key; });
}

// Goes by the stored preference, not by CurrentLanguage, so a language change must store the new
// name before anything asks this.
bool LanguageManager::IsArabian() const {
    return PrefsController::getLocalization() == "Arabic";
}

std::string LanguageManager::FixArabic(const std::string& text) const {
    if (!IsArabian())
        return text;
    // A second pass would turn "cba" back into "abc", so a result must not be fed in again. If a
    // step throws, the text is shown as it came.
    try {
        return reverseLeftToRightRuns(ArabicShaping::shape(text));
    } catch (const std::exception&) {
        return text;
    }
}

void LanguageManager::FixQuestionText(const Text& textComponent, const std::string& ArabicText) const {
    textComponent.setText(FixArabic(ArabicText));
}

void LanguageManager::SetArabianLanguageTextAndUiFix() {
    for (const Text& label : Scene::get().texts()) {
        if (label.keepsDirection())
            continue;
        label.setRightToLeft(true);
        // A bound label would get the translator's unshaped text, so the binding goes off before
        // the shaped one is set. The text is fetched by key, not read from the label, so repeating
        // the switch does not shape it twice.
        if (const std::string key = label.key(); !key.empty()) {
            label.setBindingEnabled(false);
            label.setText(GetTranslationText(key));
        }
    }
    Scene::get().setMirrored(true);
    isArabianTextFixed = true;
}

void LanguageManager::RevertArabianLanguageTextAndUiFix() {
    for (const Text& label : Scene::get().texts()) {
        label.setRightToLeft(false);
        // The same condition as in the switch to Arabic, so the labels unbound there are the ones
        // bound here.
        if (!label.keepsDirection() && !label.key().empty())
            label.setBindingEnabled(true);
    }
    Scene::get().setMirrored(false);
    isArabianTextFixed = false;
}

void LanguageManager::ApplyTextDirectionAfterDynamicUiBuilt() {
    if (IsArabian())
        SetArabianLanguageTextAndUiFix();
    else
        RevertArabianLanguageTextAndUiFix();
}

const Language& LanguageManager::GetCurrentLanguage() const {
    return CurrentLanguage ? *CurrentLanguage : language_list.front();
}

// The preference and the table are left to the caller.
void LanguageManager::UpdateLanguage(const Language& lang) {
    CurrentLanguage = &lang;
    view.main_menu_flag_button_img.setSprite(lang.language_icon);
    view.MainLanguageItemView->SetLanguage(lang);
    CheckmarkLanguageInList(lang.language_prefs_name);
}

// A part of a name is enough: "Spanish" also fits "Spanish_LATAM", so whichever of them is listed
// first is taken.
const Language& LanguageManager::FindLanguageByPrefsName(const std::string& language_prefs_name) const {
    PlatformLog::info("_language =" + language_prefs_name);
    return findOrFirst(language_list, [&](const Language& language) {
        return Strings::contains(language.language_prefs_name, language_prefs_name);
    });
}

const Language& LanguageManager::FindLanguageByCode(const std::string& language_code) const {
    return findOrFirst(language_list, [&](const Language& language) {
        return Strings::contains(language.language_code, language_code);
    });
}

const Language& LanguageManager::FindLanguage(const std::string& language_localization_name,
                                              const std::string& language_code) const {
    // Neither test has priority: an earlier record that fits by name beats a later one that fits
    // by code.
    return findOrFirst(language_list, [&](const Language& language) {
        return Strings::contains(language.language_code, language_code) ||
               Strings::contains(language.language_localization_file_name, language_localization_name);
    });
}

void LanguageManager::ShowDropdown() {
    AudioManager::Instance->playClick();
    view.LanguageInputField.setText("");
    Dropdown::toggle(view.DropdownView);
}

void LanguageManager::CloseDropdown() {
    // ShowDropdown toggles, so without this test a closed list would open.
    if (view.DropdownView.activeInHierarchy())
        ShowDropdown();
}

void LanguageManager::FilterDropdown(const std::string& input) {
    const std::string wanted = Strings::toLower(input);
    const auto matches = [&](const std::string& text) { return Strings::contains(Strings::toLower(text), wanted); };

    std::size_t shown = 0;
    for (const LanguageItemView* item : LanguageItemList) {
        const Language& language = *item->GetLanguage();
        const bool match = matches(language.language_display_name) || matches(language.language_prefs_name) ||
                           matches(language.language_code);
        item->node().setActive(match);
        shown += match;
    }
    view.scroller.scrollToTop();
    // With no match the content takes the height of the full list instead of zero.
    sizeContent(shown > 0 ? shown : LanguageItemList.size());
}

void LanguageManager::CheckmarkLanguageInList(const std::string& language_prefs_name) {
    // Compared for equality, unlike the searches, so "Spanish" does not also mark "Spanish_LATAM".
    for (const LanguageItemView* item : LanguageItemList)
        item->SetCheckmarkLanguage(item->GetLanguage()->language_prefs_name == language_prefs_name);
}

void LanguageManager::sizeContent(std::size_t rows) const {
    // A row counts as 20 high, so three rows give 60.
    view.LanguagesContentGroup.setSize({0, 20 * static_cast<float>(rows)});
}
