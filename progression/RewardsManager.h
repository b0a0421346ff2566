#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <string>

/// The heart that shows whether this game still forgives a mistake, and the random daily gems bonus.
class RewardsManager : public Manager<RewardsManager> {
public:
    struct View {
        /// Carries a UIAnimation.
        Image CurencyTopPannelRewardLifeImage;
        Sprite red_heard_sprite;
        Sprite gray_heard_sprite;
        Particles heart_use_effect;
        /// Carries a UIDialogAnimator.
        Node GemsBonusDialog;
    };

    static constexpr char LAST_SESSION_DATE_KEY[] = "LastSessionDate";
    static constexpr int RANDOM_BONUS_GEMS = 5;

    explicit RewardsManager(View view);

    // Extra lives are unlimited; what runs out is a game's free continues.
    static bool HasExtraLives() { return true; }
    static std::string GetExtraLifeCount() { return "<size=450%>∞</size>"; }
    static int GetExtraLifeCountInt() { return 100000; }

    void UpdateExtraLifeUI() const;
    void UseUnlimitedExtraLife();
    void ResetHeartUsageForNewGame();
    void SetHeartActiveStatus(bool value) const;
    /// The heart only informs: a tap on it does nothing.
    void InGameHeartPanelClick() const {}

    /// Draws for the bonus at most once a calendar day.
    void CheckAndShowGemsBonus();
    void SaveSessionDate() const;
    void ShowGemsBonusDialog();
    void HideGemsBonusDialog() const;
    void OnGemsBonusDialogCloseClick();

    bool isHeartUsedInCurrentGame = false;
    int freeContinuesInOneGame = 0;

protected:
    void awake() override;

private:
    View view;
    bool isBonusUnclaimed = false;
};
