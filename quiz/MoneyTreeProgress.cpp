/*
 * Keeps the player's position on the ladder and draws the blocks to match. Climbing first prepares
 * the panel for the old position, then raises current_lvl and lets a delayed routine redraw the
 * blocks and reveal a new tier. Game events clear the ladder, draw it at the start and stop
 * pending redraws, while a wrong answer in the NoLosing mode takes it one step down.
 */
#include "quiz/MoneyTreeProgress.h"

#include "foundation/SettingsManager.h"
#include "quiz/GameButtonManager.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "quiz/MoneyTree.h"
#include "quiz/PinFlashing.h"

#include <vector>

namespace {

/// When each block is revealed, from the current one upwards, once `passed` questions have been answered.
std::vector<float> revealDelays(int passed) {
    // Only these three counts open a tier. After 5 passed questions, the five delays belong to
    // blocks 5 to 9.
    switch (passed) {
    case 1:
        return {0.15f, 0.2f, 0.25f, 0.3f};
    case 5:
        return {0.3f, 0.35f, 0.4f, 0.45f, 0.5f};
    case 10:
        return {0.3f, 0.4f, 0.5f, 0.6f};
    default:
        return {};
    }
}

} // namespace

void MoneyTreeProgress::awake() {
    Instance = this;
    listen(GameEvent::GAME_START, &MoneyTreeProgress::OnGameStarted);
    listen(GameEvent::GAME_LOSE, &MoneyTreeProgress::OnGameLose);
    listen(GameEvent::NEW_GAME, &MoneyTreeProgress::OnGameLose);
    listen(GameEvent::GAME_LEFT, &MoneyTreeProgress::onGameLeft);
}

PinFlashing& MoneyTreeProgress::block(int index) const {
    // at() throws on an index outside the ladder, so callers check current_lvl against blockCount
    // or 0 first.
    return *view.money_blocks.at(index);
}

const Sprite& MoneyTreeProgress::tierSprite(int index) const {
    return index == 4 || index == 9 ? view.block_sprite_yellow : view.block_sprite_blue;
}

void MoneyTreeProgress::showPassed(int index) const {
    block(index).Reset();
    block(index).setSprite(view.block_sprite_green);
}

void MoneyTreeProgress::switchOff(int index) const {
    block(index).Reset();
    block(index).setEnabled(false);
}

void MoneyTreeProgress::Reset() {
    current_lvl = 0;
    ClearProgress();
}

void MoneyTreeProgress::ClearProgress() const {
    for (int index = 0; index < blockCount; ++index)
        switchOff(index);
    // The first and last blocks are left out: the first turns blue below, and the last keeps the
    // sprite it has.
    for (int index = 1; index < blockCount - 1; ++index)
        block(index).setSprite(view.block_sprite_gray, false);
    block(0).setSprite(view.block_sprite_blue);
}

void MoneyTreeProgress::ShowMoneyTreeNextLevel() {
    // Must run before the increment, so that the panel opens with the fire on the question just
    // answered.
    OpenProgress();
    ++current_lvl;
    GameButtonManager::Instance->ShowMoneyTreeNextLevel();
    startRoutine(redraw());
}

Routine MoneyTreeProgress::redraw() const {
    ScaleFix();
    // The wait shrinks as the animation speed grows: at speed 2 it is 0.4 / 2 = 0.2 s. The speed
    // must not be 0.
    co_await RealSeconds(DEFAULT_ANIMATION_DELAY / SettingsManager::Instance->GameAnimationsSpeed);
    CreateProgress();
    // Comes after CreateProgress(), which switches off the blocks above the current one, the very
    // blocks revealed here.
    CheckNewSummBlock();
}

void MoneyTreeProgress::OpenProgress() const {
    ScaleFix();
    if (current_lvl >= blockCount)
        return;
    if (current_lvl > 0)
        showPassed(current_lvl - 1);
    block(current_lvl).ShowFire(true);
}

void MoneyTreeProgress::CreateProgress() const {
    if (current_lvl >= blockCount)
        return;
    for (int index = 0; index < current_lvl; ++index)
        showPassed(index);
    if (current_lvl > 0) {
        // Overrides the green that the loop has just given this block; stopPrevious() turns it
        // green again.
        PinFlashing& justPassed = block(current_lvl - 1);
        justPassed.FadeOut();
        justPassed.setSprite(view.block_sprite_yellow);
        justPassed.ShowFire(true);
    }
    block(current_lvl).Punch();
    block(current_lvl).setEnabled(true);
    for (int index = current_lvl + 1; index < blockCount; ++index)
        switchOff(index);
}

void MoneyTreeProgress::stopPrevious() const {
    if (current_lvl == 0)
        return;
    block(current_lvl - 1).setEnabled(false);
    showPassed(current_lvl - 1);
}

void MoneyTreeProgress::CheckNewSummBlock() const {
    // The first delay goes to the current block and the rest to those above it. Index 9, reached
    // in the second tier, gets yellow from tierSprite().
    int index = current_lvl;
    for (const float delay : revealDelays(current_lvl)) {
        block(index).PunchWhithNewBg(tierSprite(index), delay);
        ++index;
    }
}

void MoneyTreeProgress::ScaleFix() const {
    for (const PinFlashing* each : view.money_blocks)
        each->node().setScale(1);
}

void MoneyTreeProgress::OnPlayerWrongAnswerNoLosing() {
    GameManager& game = *GameManager::Instance;
    // At the bottom there is no block to fall back to, so current_lvl never drops below 0 here.
    if (game.CURRENT_GAME_MODE != GAME_MODE::NoLosing || current_lvl == 0)
        return;
    // Keeps the old index while current_lvl moves down: from 5, block 5 is switched off and block
    // 4 burns again in its yellow tier sprite.
    const int lost = current_lvl--;
    PinFlashing& current = block(current_lvl);
    current.setSprite(tierSprite(current_lvl));
    current.ShowFire(true);
    current.clearBg();
    block(lost).setSprite(tierSprite(lost));
    switchOff(lost);

    // The game's level goes down first, because the amount shown is worked out from it.
    game.DecreaseCurrentLevel();
    MoneyTree::Instance->setMoneyWrong(GameVariables::GetLevelPrizeString(game.current_lvl + 1));
}
