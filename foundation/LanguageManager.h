#pragma once

#include "foundation/LocalizationTable.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"

class LanguageItemView;

/// The supported languages, the text lookups, the right-to-left switch and the language picker.
class LanguageManager : public Manager<LanguageManager> {
public:
    struct Language {
        std::string language_display_name;
        /// The language's identity in the store.
        std::string language_prefs_name;
        std::string language_localization_file_name;
        std::string language_events_file_name;
        Sprite language_icon;
        /// Device locales, such as "pt_PT pt_LU".
        std::string language_code;
        std::string main_questions;
        std::string new_questions;
        std::string easy_questions;
        std::string good_questions;
        std::string regional_questions;
        std::string kids_questions;
        std::string categoty_questions;
        std::string xmass_questions;
        /// With either of these two empty, the language has no duels.
        std::string NetworkFixedRegion;
        std::string NetworkAppVersion;
    };

    struct View {
        Template LanguageItemViewTemplate;
        InputField LanguageInputField;
        ScrollView scroller;
        Node LanguagesContentGroup;
        Node DropdownView;
        LanguageItemView* MainLanguageItemView;
        Image main_menu_flag_button_img;
    };

    explicit LanguageManager(View view);

    /// The text to put on a label: shaped when the language is Arabic.
    std::string GetTranslationText(const std::string& translation_name, const std::string& fallback = {}) const;
    /// The text as the table has it, for a caller that fills, joins or sends it.
    std::string GetTableTranslationText(const std::string& translation_name, const std::string& fallback = {}) const;

    bool IsArabian() const;
    /// Prepares a text for a right-to-left label, once. In any other language it stays as it is.
    std::string FixArabic(const std::string& text) const;
    std::string FixArabianIfNeed(const std::string& text) const { return FixArabic(text); }
    void FixQuestionText(const Text& textComponent, const std::string& ArabicText) const;

    void SetArabianLanguageTextAndUiFix();
    void RevertArabianLanguageTextAndUiFix();
    /// Call it after building labels at run time.
    void ApplyTextDirectionAfterDynamicUiBuilt();

    /// The first of the list until a language has been applied.
    const Language& GetCurrentLanguage() const;
    /// `lang` is a record of `language_list`.
    void UpdateLanguage(const Language& lang);
    /// Switches the table, and with it every bound label.
    void setTableLanguage(const std::string& language_localization_file_name);

    // Each takes the first record that contains what is asked for, or else the first of the list.
    const Language& FindLanguageByPrefsName(const std::string& language_prefs_name) const;
    const Language& FindLanguageByCode(const std::string& language_code) const;
    const Language& FindLanguage(const std::string& language_localization_name, const std::string& language_code) const;

    /// Opens or closes the picker's list.
    void ShowDropdown();
    /// Closes the picker's list when it is open.
    void CloseDropdown();
    void FilterDropdown(const std::string& input);
    void CheckmarkLanguageInList(const std::string& language_prefs_name);

    /// From assets/languages.json; never empty.
    const std::vector<Language> language_list;
    const Language* CurrentLanguage = nullptr;
    bool isArabianTextFixed = false;

protected:
    void awake() override;

private:
    void sizeContent(std::size_t rows) const;

    View view;
    LocalizationTable table;
    std::vector<LanguageItemView*> LanguageItemList;
};
