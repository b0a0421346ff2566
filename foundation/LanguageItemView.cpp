/*
 * Shows one language in a picker row and passes a click on it to LocalizationManager; the row
 * itself changes no setting.
 */
#include "foundation/LanguageItemView.h"

#include "foundation/LocalizationManager.h"
#include "foundation/PrefsController.h"

LanguageItemView::View LanguageItemView::View::of(const Node& row) {
    return {
        .flagItem = row.child<Image>("picture"), .Checkmark = row.child("check"), .Label = row.child<Text>("label")};
}

LanguageItemView::LanguageItemView(View view) : view(std::move(view)) {}

void LanguageItemView::SetLanguage(const LanguageManager::Language& _language) {
    // Keeps the address alone, so the record must outlive the row.
    language = &_language;
    view.flagItem.setSprite(language->language_icon);
    view.Label.setText(language->language_display_name);
}

void LanguageItemView::SetCheckmarkLanguage(bool value) const {
    view.Checkmark.setActive(value);
}

void LanguageItemView::OnClick() const {
    // Read before the call below, which stores the chosen name: asked afterwards, a newly chosen
    // language would count as the one in use too.
    const bool inUse = language && language->language_prefs_name == PrefsController::getLocalization();
    LocalizationManager::Instance->ClickLocalizationButton(language);
    // Choosing the language in use changes nothing, and closes the list like any other choice.
    if (inUse)
        LanguageManager::Instance->CloseDropdown();
}
