/*
 * Groups the nodes and images that one onboarding step acts on with the delays, durations and
 * easings of its scale, pump and alpha animations, so that a step can be tuned by itself. The list
 * methods get their nodes or images as an argument, while the timings are fields of the step.
 */
#pragma once

#include "platform/engine/Tween.h"

#include <vector>

/// What one step of the onboarding shows, hides and lifts above the overlay.
struct OnboardingStep {
    Node stepCanvas;
    std::vector<Node> stepsObjectsToHide;
    std::vector<Node> stepsObjectsToShow;
    std::vector<Image> stepsImagesToAlphaShow;
    std::vector<Node> ObjectsToPump;
    /// Only a tap on the step's target dismisses it.
    bool clickTargetToContinue = false;
    int sortingOrder = 99;
    int defaultSortingOrder = 5;

    float showScaleDuration = 0.25f;
    float hideScaleDuration = 0.2f;
    float showDelay = 0;
    float hideDelay = 0;
    // OutBack overshoots its end value before it settles there; InBack, its mirror, first pulls
    // back from the start value.
    Ease showEase = Ease::OutBack;
    Ease hideEase = Ease::InBack;

    float pumpScaleMultiplier = 1.1f;
    float pumpUpDuration = 0.15f;
    float pumpDownDuration = 0.15f;
    Ease pumpUpEase = Ease::OutQuad;
    Ease pumpDownEase = Ease::InQuad;

    float alphaShowDuration = 0.25f;
    float alphaHideDuration = 0.25f;
    float alphaShowDelay = 0;
    Ease alphaShowEase = Ease::OutBack;
    Ease alphaHideEase = Ease::InBack;

    // May change the step's own fields, unlike the other methods, which are const.
    void ShowStep();
    void HideStep() const;

    void ShowObjects(const std::vector<Node>& list) const;
    void HideObjects(const std::vector<Node>& list) const;
    void PumpObjects(const std::vector<Node>& list) const;
    void AlphaShowObjects(const std::vector<Image>& images) const;
    void AlphaHideObjects(const std::vector<Image>& images) const;
};
