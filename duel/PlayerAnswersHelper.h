#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// The two players' icons at one answer, and the points that fly from them into the totals.
class PlayerAnswersHelper : public Component {
public:
    /// One player's share of the objects.
    struct Side {
        Node avatar;
        Image avatarImg;
        Image avatarBorderImg;
        Text aswerScore;
        Node aswerScoreObj;
        /// The total that the points fly to.
        Text scoreObj;
    };
    struct View {
        Side player;
        Side opponent;
        /// The totals' colour when no points are landing.
        Color scoreColor;
    };

    explicit PlayerAnswersHelper(View view) : view(std::move(view)) {}

    void playerAnswer(bool isCorrect, int score);
    void oponentAnswer(bool isCorrect, int score);
    void showPlayerIcon(bool isCorrect) { startRoutine(ShowIcon(view.player, isCorrect)); }
    void showOpponentIcon(bool isCorrect) { startRoutine(ShowIcon(view.opponent, isCorrect)); }
    void hidePlayerIcon() const { HideIcon(view.player); }
    void hideOpponentIcon() const { HideIcon(view.opponent); }
    void resetAnswers() const;
    void resetUI();

    void setPlayerAvatar(const Sprite& playerAvatar) const { view.player.avatarImg.setSprite(playerAvatar); }
    void setOpponentAvatar(const Sprite& opponentAvatar) const { view.opponent.avatarImg.setSprite(opponentAvatar); }

private:
    void onDisable() override;

    static void writeVerdict(const Side& side, bool isCorrect, int score);
    static void setAnswer(bool isCorrect, const Image& border);
    Routine ShowIcon(Side side, bool isCorrect) const;
    Routine landPoints(Text total) const;
    static void HideIcon(const Side& side);

    View view;
};
