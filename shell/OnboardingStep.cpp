/*
 * Puts a single onboarding step on the screen and takes it away again by tweening the objects and
 * images in its lists. HideStep mirrors ShowStep: what was shown goes, what was hidden comes back,
 * and the canvas returns to the sorting order that ShowStep saved.
 */
#include "shell/OnboardingStep.h"

namespace {

template <class Handle, class Animate>
void animateAnew(const std::vector<Handle>& list, Animate animate) {
    for (const Handle& object : list) {
        if (!object)
            continue;
        // A hide still under way would otherwise finish and deactivate an object that is now being
        // shown.
        Tweens::kill(object);
        animate(object);
    }
}

} // namespace

void OnboardingStep::ShowStep() {
    ShowObjects(stepsObjectsToShow);
    HideObjects(stepsObjectsToHide);
    PumpObjects(ObjectsToPump);
    AlphaShowObjects(stepsImagesToAlphaShow);
    // Shown twice in a row, the step must not take the lifted order for the one to go back to.
    if (stepCanvas && stepCanvas.sortingOrder() != sortingOrder) {
        defaultSortingOrder = stepCanvas.sortingOrder();
        stepCanvas.setSortingOrder(sortingOrder);
    }
}

void OnboardingStep::HideStep() const {
    if (stepCanvas)
        stepCanvas.setSortingOrder(defaultSortingOrder);
    ShowObjects(stepsObjectsToHide);
    HideObjects(stepsObjectsToShow);
    AlphaHideObjects(stepsImagesToAlphaShow);
}

void OnboardingStep::ShowObjects(const std::vector<Node>& list) const {
    animateAnew(list, [this](const Node& object) {
        object.setActive(true);
        object.setTakesInput(true);
        object.setScale(0);
        Tweens::scale(object, 1, showScaleDuration).ease(showEase).delay(showDelay);
    });
}

void OnboardingStep::HideObjects(const std::vector<Node>& list) const {
    animateAnew(list, [this](const Node& object) {
        // Input goes at once, but the object stays active until it has shrunk. The callback holds
        // its own copy of the handle, since it runs after the loop has ended.
        object.setTakesInput(false);
        Tweens::scale(object, 0, hideScaleDuration).ease(hideEase).delay(hideDelay).onComplete([object] {
            object.setActive(false);
        });
    });
}

void OnboardingStep::PumpObjects(const std::vector<Node>& list) const {
    animateAnew(list, [this](const Node& object) {
        // The scale at the start is also the one to return to: with a multiplier of 1.2, an object
        // at 0.5 grows to 0.6 and goes back to 0.5.
        const Vec2 rest = object.scale();
        Tweens::sequence(object)
            .append(Tweens::scale(object, rest * pumpScaleMultiplier, pumpUpDuration).ease(pumpUpEase))
            .append(Tweens::scale(object, rest, pumpDownDuration).ease(pumpDownEase));
    });
}

void OnboardingStep::AlphaShowObjects(const std::vector<Image>& images) const {
    animateAnew(images, [this](const Image& image) {
        // Made transparent before it is activated, so it does not flash up during the delay.
        image.setAlpha(0);
        image.setActive(true);
        Tweens::fade(image, 1, alphaShowDuration).ease(alphaShowEase).delay(alphaShowDelay);
    });
}

void OnboardingStep::AlphaHideObjects(const std::vector<Image>& images) const {
    animateAnew(images, [this](const Image& image) {
        Tweens::fade(image, 0, alphaHideDuration).ease(alphaHideEase).onComplete([image] { image.setActive(false); });
    });
}
