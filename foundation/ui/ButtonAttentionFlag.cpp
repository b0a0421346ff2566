/*
 * Keeps a seen mark in the key-value store under the view's key and shows or hides the badge to
 * match. A stored 1 hides it; another value shows it.
 */
#include "foundation/ui/ButtonAttentionFlag.h"

#include "platform/KeyValueStore.h"

void ButtonAttentionFlag::CheckAttentionState() {
    if (KeyValueStore::get().getInt(view.ATTENTION_FLAG_KEY) == 1)
        HideAttentionImage();
    else
        ShowAttentionImage();
}

void ButtonAttentionFlag::SetAttentionFlagSeen() {
    storeSeen(true);
    HideAttentionImage();
}

void ButtonAttentionFlag::ResetAttentionFlag() {
    storeSeen(false);
    ShowAttentionImage();
}

void ButtonAttentionFlag::ShowAttentionImage() {
    if (view.attentionImage)
        view.attentionImage.setActive(true);
}

void ButtonAttentionFlag::HideAttentionImage() {
    if (view.attentionImage)
        view.attentionImage.setActive(false);
}

// Flushes on each change instead of leaving the write pending. Components given the same key share
// one mark.
void ButtonAttentionFlag::storeSeen(bool seen) {
    KeyValueStore::get().setInt(view.ATTENTION_FLAG_KEY, seen ? 1 : 0);
    KeyValueStore::get().flush();
}
