/*
 * Shows onboarding steps over a screen, one at a time, and stores how far the player has come in
 * each of three lists. A request for the next step goes through showNext, which may refuse it;
 * show then raises the overlay and sets the flags, and a tap ends in HideOnboardingStep, which
 * counts the step and saves. Leaving a game takes the step away uncounted. The help step uses the
 * same show and hide code under type None and leaves the progress alone.
 */
#include "shell/OnboardingManager.h"

#include "foundation/FireBaseInit.h"
#include "foundation/PrefsController.h"
#include "foundation/PrefsOptions.h"
#include "foundation/SettingsManager.h"
#include "foundation/ui/Blur.h"
#include "foundation/ui/UIAnimation.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/KeyValueStore.h"
#include "progression/EventsManager.h"
#include "quiz/CategoryManager.h"
#include "quiz/GameEvent.h"
#include "quiz/Parser.h"

#include <algorithm>

using enum OnboardingManager::ActiveOnboardingType;

void OnboardingManager::awake() {
    Instance = this;
    listen(GameEvent::GAME_LEFT, &OnboardingManager::withdraw);
}

void OnboardingManager::Initialize() {
    ApplyBlurOverlayIfNeeded();
    LoadOnboardingProgress();
    if (!IsOnboardingEnabled())
        view.GameHelpButton.setActive(false);
}

bool OnboardingManager::IsOnboardingEnabled() {
    return !FireBaseInit::Instance || FireBaseInit::Instance->EnableOnboarding;
}

// With 10 games played the steps still appear, with 11 they no longer do.
bool OnboardingManager::IsOldUser() {
    return PrefsController::getStastisticValue(PrefsOptions::GAMES_PLAYED) > 10;
}

// A manager that does not exist counts as showing nothing. A callback flagged in Parser holds the
// steps back just as an open dialog does.
bool OnboardingManager::IsBackgroundDialogsActive() {
    return (Parser::Instance && Parser::Instance->isCallback) ||
           (SettingsManager::Instance && SettingsManager::Instance->IsSettingsDialogActive()) ||
           (CategoryManager::Instance && CategoryManager::Instance->IsCategoryDialogActive()) ||
           (EventsManager::Instance && EventsManager::Instance->IsEventsDialogActive());
}

bool OnboardingManager::IsLowEndDevice() const {
    const Device::Facts& device = Device::get().facts();
    // A value of 0 or less counts as unknown and does not mark the device as low-end. Four
    // processors with 2800 MB of memory do; four processors with memory reported as 0 do not pass
    // that test.
    const auto knownAndAtMost = [](int value, int limit) { return value > 0 && value <= limit; };
    return view.forceLowEndForDebug || device.rendersWithOpenGlEs2 || knownAndAtMost(device.graphicsMemoryMb, 500) ||
           (knownAndAtMost(device.processorCount, 4) && knownAndAtMost(device.systemMemoryMb, 3000));
}

void OnboardingManager::ApplyBlurOverlayIfNeeded() {
    const Image& background = view.OnBoardingOverlayImageBackground;
    const bool wanted = !FireBaseInit::Instance || FireBaseInit::Instance->OnboardingBlurBackground;
    if (!wanted || !view.disableBlurOnLowEnd || !background || IsLowEndDevice() || view.BlurMaterial->enabled())
        return;
    view.BlurMaterial->setEnabled(true);
    background.setColor(view.BlurOverlayColor.withAlpha(0));
    if (auto* animation = background.component<UIAnimation>()) {
        animation->SetMinFadeRange(view.BlurOverlayColor.a);
        animation->SetFadeTargetAlpha(view.BlurOverlayColor.a);
        animation->SetFadeRangeMaxAlpha(view.BlurOverlayColor.a);
    }
}

// The position is a reference to the member, so a write through a Track changes the manager's own
// count. None would fall through to the multiplayer list, so callers rule it out first.
OnboardingManager::Track OnboardingManager::track(ActiveOnboardingType type) {
    if (type == Game)
        return {view.onboardingGameSteps, currentGameStep, "Onboarding_Game_Step"};
    if (type == MainMenu)
        return {view.onboardingMainMenuSteps, currentMainMenuStep, "Onboarding_MainMenu_Step"};
    return {view.onboardingMultiplayerSteps, currentMultiplayerStep, "Onboarding_Multiplayer_Step"};
}

void OnboardingManager::LoadOnboardingProgress() {
    // The size of the list is a valid position and means finished. A stored 5 for a list of 3
    // steps becomes 3, where current() gives null.
    for (const Track& list : {track(Game), track(MainMenu), track(Multiplayer)})
        list.position = std::clamp(KeyValueStore::get().getInt(list.key), 0, static_cast<int>(list.steps.size()));
}

OnboardingStep* OnboardingManager::shownStep() {
    if (isGameHelpOnboardingCurrentActive)
        return &view.gameHelpOnboarding;
    return activeOnboardingType == None ? nullptr : track(activeOnboardingType).current();
}

// A refusal changes no state, so the same step is offered again at the next call.
void OnboardingManager::showNext(ActiveOnboardingType type) {
    OnboardingStep* step = track(type).current();
    if (!IsOldUser() && IsOnboardingEnabled() && step && !IsBackgroundDialogsActive())
        show(*step, type);
}

void OnboardingManager::ShowGameHelpOnboarding() {
    show(view.gameHelpOnboarding, None);
}

void OnboardingManager::show(OnboardingStep& step, ActiveOnboardingType type) {
    // withdraw finds the old step through the type and flags, so it has to run before they are
    // overwritten below.
    if (shownStep() && shownStep() != &step)
        withdraw();
    // The screen is captured while the overlay is still hidden, or the picture would contain the
    // overlay. Between chained steps the panel stays active and the earlier picture is kept.
    if (view.BlurMaterial->enabled() && !view.onboardingOverlayPanel.activeSelf())
        view.OnBoardingOverlayImageBackground.setSprite(Sprite::fromPixels(Application::get().captureScreen()));

    view.onboardingOverlayPanel.setActive(true);
    view.OnboardingOverlaySkipTopText.setActive(type != Game);
    view.OnboardingOverlaySkipTopText.setScale(1);
    activeOnboardingType = type;
    isOnboardingCurrentActive = true;
    isGameHelpOnboardingCurrentActive = type == None;
    step.ShowStep();
    view.overlayButton.setInteractable(!step.clickTargetToContinue);
}

void OnboardingManager::withdraw() {
    if (const OnboardingStep* step = shownStep())
        step->HideStep();
    view.onboardingOverlayPanel.setActive(false);
    isOnboardingCurrentActive = isGameHelpOnboardingCurrentActive = false;
    activeOnboardingType = None;
}

void OnboardingManager::ClickAnyWhereToHideOnboardingStep() {
    const OnboardingStep* step = shownStep();
    if (!isOnboardingCurrentActive || !step || (step->clickTargetToContinue && !isGameHelpOnboardingCurrentActive))
        return;
    // A tap leads on to the next step only in the main menu and multiplayer lists; a game step
    // closes the overlay. In a list of 3, taps at positions 0 and 1 go on and one at position 2
    // closes.
    const bool chains = activeOnboardingType == MainMenu || activeOnboardingType == Multiplayer;
    if (chains && step != &track(activeOnboardingType).steps.back())
        NextOnboardingStep();
    else
        HideOnboarding();
}

void OnboardingManager::NextOnboardingStep() {
    // Kept in a local because HideOnboardingStep resets the type to None.
    const ActiveOnboardingType type = activeOnboardingType;
    HideOnboardingStep();
    showNext(type);
    // Refused, it would leave an overlay that no tap closes.
    if (!isOnboardingCurrentActive)
        view.onboardingOverlayPanel.setActive(false);
}

void OnboardingManager::ClickStepTarget() {
    if (isOnboardingCurrentActive)
        HideOnboarding();
}

void OnboardingManager::HideOnboarding() {
    view.onboardingOverlayPanel.setActive(false);
    HideOnboardingStep();
}

void OnboardingManager::HideOnboardingStep() {
    isOnboardingCurrentActive = false;
    // The step is hidden before its position moves on, as shownStep would give the next one
    // afterwards. For the help step the exchange below skips both counting and saving.
    if (const OnboardingStep* step = shownStep())
        step->HideStep();
    if (!std::exchange(isGameHelpOnboardingCurrentActive, false)) {
        if (activeOnboardingType != None)
            ++track(activeOnboardingType).position;
        for (const Track& list : {track(Game), track(MainMenu), track(Multiplayer)})
            KeyValueStore::get().setInt(list.key, list.position);
        KeyValueStore::get().flush();
    }
    activeOnboardingType = None;
}
