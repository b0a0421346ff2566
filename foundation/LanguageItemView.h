/*
 * Declares a picker row: its widgets, found by child name, and the language it refers to but does
 * not own.
 */
#pragma once

#include "foundation/LanguageManager.h"

/// One row of the language picker.
class LanguageItemView : public Component {
public:
    struct View {
        Image flagItem;
        Node Checkmark;
        Text Label;

        static View of(const Node& row);
    };

    explicit LanguageItemView(View view);

    void SetLanguage(const LanguageManager::Language& _language);
    const LanguageManager::Language* GetLanguage() const { return language; }
    void SetCheckmarkLanguage(bool value) const;
    void OnClick() const;

private:
    View view;
    // Null until SetLanguage, which has to run before the row is filtered or checkmarked.
    const LanguageManager::Language* language = nullptr;
};
