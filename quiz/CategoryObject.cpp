/*
 * Writes a category's translated name and its picture to a card, and keeps the category for later.
 */
#include "quiz/CategoryObject.h"

#include "foundation/LanguageManager.h"
#include "quiz/CategoryManager.h"

CategoryObject::CategoryObject(View view) : view(std::move(view)) {}

void CategoryObject::SetCategory(const Category& shown) {
    category = shown;
    // Translated only at this moment, so a change of language shows after another call.
    view.categoryName.setText(LanguageManager::Instance->GetTranslationText(shown.name));
    view.categoryImage.setSprite(shown.image);
}

void CategoryObject::CreateFirstRandomCategory() {
    SetCategory(CategoryManager::Instance->GetRandomCategory());
}
