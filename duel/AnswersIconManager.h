#pragma once

#include "platform/Sprite.h"
#include "platform/engine/Component.h"

#include <array>

class PlayerAnswersHelper;

/// Shows who chose which answer. An index is an answer's position, 0 to 3.
class AnswersIconManager : public Manager<AnswersIconManager> {
public:
    struct View {
        std::array<PlayerAnswersHelper*, 4> playerAnswersHelpers;
    };

    explicit AnswersIconManager(View view) : view(view) {}

    void playerAnswer(bool isCorrect, int index, int score) const;
    void opponentAnswer(bool isCorrect, int index, int score) const;
    void setPlayerAvatar(const Sprite& playerAvatar) const;
    void setOpponentAvatar(const Sprite& opponentAvatar) const;
    /// Lets the icons shrink away.
    void resetAll() const;
    /// Takes them away at once.
    void resetUI() const;

private:
    void awake() override { Instance = this; }

    View view;
};
