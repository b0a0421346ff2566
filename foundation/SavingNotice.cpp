/*
 * Remembers in `told` whether the store was behind at the last update, so a lasting failure raises
 * at most one toast.
 */
#include "foundation/SavingNotice.h"

#include "foundation/LanguageManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Toasts.h"

void SavingNotice::update() {
    const bool behind = KeyValueStore::get().isBehind();
    if (behind && !told && Toasts::isServed())
        Toasts::get().show(LanguageManager::Instance->GetTranslationText("progress_not_saved"), Toasts::Length::Long);
    told = behind;
}
