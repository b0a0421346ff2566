#pragma once

#include "platform/engine/Component.h"
#include "shell/OnboardingStep.h"

class Blur;

/// Walks a new player through the game screen, the main menu and the duel menu, a step at a time, and replays the
/// game screen's help on request.
class OnboardingManager : public Manager<OnboardingManager> {
public:
    enum class ActiveOnboardingType { None, Game, MainMenu, Multiplayer };

    struct View {
        std::vector<OnboardingStep> onboardingGameSteps;
        std::vector<OnboardingStep> onboardingMainMenuSteps;
        std::vector<OnboardingStep> onboardingMultiplayerSteps;
        OnboardingStep gameHelpOnboarding;
        Node onboardingOverlayPanel;
        Button overlayButton;
        Node OnboardingOverlaySkipTopText;
        Image OnBoardingOverlayImageBackground;
        /// Disabled until the overlay is to show a blurred copy of the screen.
        Blur* BlurMaterial = nullptr;
        Color BlurOverlayColor{0, 0, 0, 0};
        Node GameHelpButton;
        bool disableBlurOnLowEnd = true;
        bool forceLowEndForDebug = false;
    };

    explicit OnboardingManager(View view) : view(std::move(view)) {}

    void Initialize();
    void NextGameStep() { showNext(ActiveOnboardingType::Game); }
    void NextMainMenuStep() { showNext(ActiveOnboardingType::MainMenu); }
    void NextMultiplayerStep() { showNext(ActiveOnboardingType::Multiplayer); }
    void ShowGameHelpOnboarding();

    void ClickAnyWhereToHideOnboardingStep();
    void ClickStepTarget();
    void HideOnboarding();

    bool IsAnyOnboardingActive() const { return isOnboardingCurrentActive || isGameHelpOnboardingCurrentActive; }
    bool IsGameOnboardingFinished() { return !track(ActiveOnboardingType::Game).current(); }
    bool IsMainMenuOnboardingFinished() { return !track(ActiveOnboardingType::MainMenu).current(); }
    bool IsMultiplayerOnboardingFinished() { return !track(ActiveOnboardingType::Multiplayer).current(); }

private:
    /// One of the three lists with its position.
    struct Track {
        OnboardingStep* current() const { return position < std::ssize(steps) ? &steps[position] : nullptr; }

        std::vector<OnboardingStep>& steps;
        int& position;
        const char* key;
    };

    void awake() override;

    static bool IsOnboardingEnabled();
    static bool IsOldUser();
    static bool IsBackgroundDialogsActive();
    bool IsLowEndDevice() const;
    void ApplyBlurOverlayIfNeeded();
    void LoadOnboardingProgress();
    void NextOnboardingStep();
    void HideOnboardingStep();

    Track track(ActiveOnboardingType type);
    OnboardingStep* shownStep();
    void showNext(ActiveOnboardingType type);
    void show(OnboardingStep& step, ActiveOnboardingType type);
    /// Takes away a step whose screen has gone, as after a link. It is not counted, and comes again.
    void withdraw();

    View view;
    int currentGameStep = 0;
    int currentMainMenuStep = 0;
    int currentMultiplayerStep = 0;
    bool isOnboardingCurrentActive = false;
    bool isGameHelpOnboardingCurrentActive = false;
    ActiveOnboardingType activeOnboardingType = ActiveOnboardingType::None;
};
