/*
 * Prepares the onboarding steps for the game, the main menu and multiplayer, along with the
 * blurred background they share. Each step's "ok" button and the overlay button lead to goOn,
 * while a step's target has its own handler. The separate game help is opened and hidden directly
 * through the manager.
 */
#include "app/wiring/Wiring.h"
#include "foundation/ui/Blur.h"
#include "foundation/ui/UIAnimation.h"
#include "shell/OnboardingManager.h"

namespace {

void goOn() {
    OnboardingManager::Instance->ClickAnyWhereToHideOnboardingStep();
}

// step(scene, "shop") uses the node "onboarding.shop" and its children. It attaches click handlers
// as well as building the data, so calling it twice for one name would attach them twice.
OnboardingStep step(Scene& scene, const std::string& name) {
    const Node canvas = scene.node("onboarding." + name);
    canvas.child<Button>("ok").onClick(goOn);
    canvas.child<Button>("target").onClick([] { OnboardingManager::Instance->ClickStepTarget(); });
    return {.stepCanvas = canvas,
            .stepsObjectsToShow = {canvas.child("hint")},
            .stepsImagesToAlphaShow = {canvas.child<Image>("frame")},
            .ObjectsToPump = {canvas.child("host")}};
}

} // namespace

void Wiring::onboarding(Scene& scene) {
    const Image background = scene.image("onboarding.background");
    auto& blur = background.add<Blur>({.Tex2D = background, .Radial = 6});
    // The blur starts switched off, and the manager gets a pointer to it through the view.
    blur.setEnabled(false);
    // The fade stops at the alpha of the "backdrop" colour, so that colour decides how opaque the
    // background becomes.
    background.add<UIAnimation>({
        .animationType = UIAnimation::AnimationType::FadeZeroToOne,
        .fadeAnimationSettings = {.fadeDuration = 0.2f, .targetAlpha = scene.color("backdrop").a},
        .initialDelaySettings = {.initialDelay = 0},
    });

    const OnboardingManager::View view{
        .onboardingGameSteps = {step(scene, "answers"), step(scene, "lifelines"), step(scene, "walk_away")},
        .onboardingMainMenuSteps = {step(scene, "mode"), step(scene, "challenge"), step(scene, "shop")},
        .onboardingMultiplayerSteps = {step(scene, "duel"), step(scene, "friend")},
        .gameHelpOnboarding = {.stepsObjectsToShow = {scene.node("onboarding.help")}},
        .onboardingOverlayPanel = scene.node("onboarding"),
        .overlayButton = scene.button("onboarding.continue"),
        .OnboardingOverlaySkipTopText = scene.node("onboarding.skip"),
        .OnBoardingOverlayImageBackground = background,
        .BlurMaterial = &blur,
        .BlurOverlayColor = scene.color("blurShade"),
        .GameHelpButton = scene.node("game.help"),
    };
    auto& onboarding = scene.add<OnboardingManager>("managers", view);
    view.overlayButton.onClick(goOn);
    scene.button("onboarding.help.ok").onClick([&] { onboarding.HideOnboarding(); });
    scene.button("game.help").onClick([&] { onboarding.ShowGameHelpOnboarding(); });
}
