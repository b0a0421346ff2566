/*
 * Plays the verdict on an answer for either player: the border is tinted, the icon pops up with
 * its points, and after a correct answer the points fly into the total. Each showing is a routine
 * that waits for its tweens in turn, and the duel is told to set the total when the points land.
 * Hiding shrinks icon and points together, while resetUI stops the routines and puts both sides
 * back to their resting look.
 */
#include "duel/PlayerAnswersHelper.h"

#include "duel/OnlineGameManager.h"
#include "platform/engine/Tween.h"

namespace {

constexpr float SHOW_DURATION = 0.3f;
constexpr float HIDE_DURATION = 0.2f;
constexpr float DEFAULT_SCALE = 0.29f;
constexpr float MAX_SCALE = 0.35f;
constexpr float FINAL_SCALE = 0.29f;

constexpr Color green{0, 1, 0, 1};
constexpr Color red{1, 0, 0, 1};

/// Waits for a tween's end, however that comes.
Routine finish(Tween tween) {
    while (tween.isActive())
        co_await NextFrame();
}

} // namespace

void PlayerAnswersHelper::playerAnswer(bool isCorrect, int score) {
    writeVerdict(view.player, isCorrect, score);
    showPlayerIcon(isCorrect);
}

void PlayerAnswersHelper::oponentAnswer(bool isCorrect, int score) {
    writeVerdict(view.opponent, isCorrect, score);
    showOpponentIcon(isCorrect);
}

void PlayerAnswersHelper::writeVerdict(const Side& side, bool isCorrect, int score) {
    setAnswer(isCorrect, side.avatarBorderImg);
    // The colour follows the points and not the verdict: a correct answer worth 0 has a green
    // border and a red "+0".
    side.aswerScore.setColor(score > 0 ? green : red);
    side.aswerScore.setText("+" + std::to_string(score));
}

void PlayerAnswersHelper::setAnswer(bool isCorrect, const Image& border) {
    Tweens::color(border, isCorrect ? green : red, 0.2f);
}

// The side is a copy kept in the routine's own frame, so it stays valid across the waits.
Routine PlayerAnswersHelper::ShowIcon(Side side, bool isCorrect) const {
    const Node& points = side.aswerScoreObj;
    for (const Node& part : {side.avatar, points}) {
        part.setActive(true);
        part.setScale(0);
    }
    points.setWorldPosition(side.avatarBorderImg.worldPosition());

    co_await finish(Tweens::scale(side.avatar, MAX_SCALE, SHOW_DURATION).ease(Ease::OutBack));
    co_await finish(Tweens::scale(side.avatar, FINAL_SCALE, 0.15f));
    co_await finish(Tweens::scale(points, 1, 0.2f).ease(Ease::OutBack));
    co_await RealSeconds(1);

    // Not awaited: the flight runs beside the shrinking below, which also takes 0.5 s, so the
    // points vanish as they arrive. Those of a wrong answer shrink where they stand.
    if (isCorrect)
        Tweens::moveInWorld(points, side.scoreObj.worldPosition(), 0.5f).ease(Ease::InOutQuad);
    co_await finish(Tweens::scale(points, 0, 0.5f).ease(Ease::InQuad));
    points.setPosition({});
    if (isCorrect)
        co_await landPoints(side.scoreObj);
}

Routine PlayerAnswersHelper::landPoints(Text total) const {
    if (total == view.player.scoreObj)
        OnlineGameManager::Instance->setPlayerScore();
    else
        OnlineGameManager::Instance->setOpponentScore();

    // The total swells and settles in 0.4 s while the colour changes beside it.
    Tweens::scale(total, 1.2f, 0.2f).onComplete([total] { Tweens::scale(total, 1, 0.2f).ease(Ease::InOutQuad); });
    co_await finish(Tweens::color(total, green, 0.1f));
    co_await RealSeconds(0.5);
    Tweens::color(total, view.scoreColor, 0.3f);
}

void PlayerAnswersHelper::HideIcon(const Side& side) {
    if (!side.avatar.activeSelf())
        return;
    Tweens::scale(side.aswerScoreObj, 0, HIDE_DURATION).ease(Ease::InBack);
    Tweens::scale(side.avatar, 0, HIDE_DURATION).ease(Ease::InQuad).onComplete([side] {
        // Switched off when the shrinking ends, since an inactive icon makes HideIcon return
        // early.
        side.avatar.setActive(false);
        side.aswerScoreObj.setActive(false);
    });
}

void PlayerAnswersHelper::resetAnswers() const {
    hidePlayerIcon();
    hideOpponentIcon();
}

void PlayerAnswersHelper::resetUI() {
    // Otherwise a routine waiting in finish would take the kill below for the tween's end and go
    // on to its next step.
    stopAllRoutines();
    for (const Side& side : {view.player, view.opponent}) {
        for (const Node& part : {side.avatar, side.aswerScoreObj}) {
            Tweens::kill(part);
            part.setActive(false);
        }
        side.avatar.setScale(DEFAULT_SCALE);
        side.aswerScoreObj.setScale(0);
        // The last duel may have been left while the total was green.
        Tweens::complete(side.scoreObj);
        side.scoreObj.setColor(view.scoreColor);
    }
}

void PlayerAnswersHelper::onDisable() {
    Tweens::kill(view.player.avatar);
    Tweens::kill(view.opponent.avatar);
}
