#pragma once

#include "platform/engine/Component.h"

/// A badge that stays on a button until the player has seen what is behind it.
class ButtonAttentionFlag : public Component {
public:
    struct View {
        Node attentionImage;
        std::string ATTENTION_FLAG_KEY = "attention_flag_";
    };

    explicit ButtonAttentionFlag(View view) : view(std::move(view)) {}

    void CheckAttentionState();
    void SetAttentionFlagSeen();
    void ResetAttentionFlag();
    void ShowAttentionImage();
    void HideAttentionImage();

private:
    void start() override { CheckAttentionState(); }
    void storeSeen(bool seen);

    View view;
};
