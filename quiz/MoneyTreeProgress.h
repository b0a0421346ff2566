#pragma once

#include "platform/Sprite.h"
#include "platform/engine/Component.h"
#include "quiz/GameVariables.h"

#include <array>

class PinFlashing;

/// How far up the ladder the player has climbed, as its blocks show it. It must wake before GameManager, which may
/// start the game from inside "NEW_GAME": the clearing has to come first.
class MoneyTreeProgress : public Manager<MoneyTreeProgress> {
public:
    static constexpr int blockCount = GameVariables::questionsInGame;

    struct View {
        /// From the first question up to the top prize.
        std::array<PinFlashing*, blockCount> money_blocks;
        /// Passed.
        Sprite block_sprite_green;
        /// Of a tier not yet revealed.
        Sprite block_sprite_gray;
        /// Still to be played.
        Sprite block_sprite_blue;
        /// A guaranteed sum, or the block just passed.
        Sprite block_sprite_yellow;
    };

    static constexpr float DEFAULT_ANIMATION_DELAY = 0.4f;

    explicit MoneyTreeProgress(View view) : view(std::move(view)) {}

    void Reset();
    /// Climbs a step and opens the panel on it.
    void ShowMoneyTreeNextLevel();
    /// Climbs a step unseen.
    void UpdateMoneyTreeProgress() { ++current_lvl; }
    /// Readies the blocks for a panel that is opening.
    void OpenProgress() const;
    /// Steps the ladder, and the game's level with it, one down.
    void OnPlayerWrongAnswerNoLosing();
    /// Turns the block just passed green.
    void stopPrevious() const;

    /// The questions passed, which is also the index of the current block.
    int current_lvl = 0;

private:
    void awake() override;

    void OnGameStarted() { CreateProgress(); }
    void OnGameLose() { Reset(); }
    void onGameLeft() { stopAllRoutines(); }

    PinFlashing& block(int index) const;
    const Sprite& tierSprite(int index) const;
    void showPassed(int index) const;
    void switchOff(int index) const;
    Routine redraw() const;
    void CreateProgress() const;
    void ClearProgress() const;
    void CheckNewSummBlock() const;
    void ScaleFix() const;

    View view;
};
