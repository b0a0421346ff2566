#pragma once

#include "platform/engine/Tween.h"
#include "quiz/CategoryObject.h"

#include <functional>
#include <vector>

/// One of the category dialog's four cards, which spins like the reel of a slot machine.
class CategoryButton : public CategoryObject {
public:
    struct View {
        CategoryObject::View face;
        /// The reel: a strip with the card's own face on top and the clones below it.
        Node CategoryView;
        /// How far the reel runs until its last clone stands where the card's own face stood.
        float CategoryViewHeight = 1750;
        std::vector<CategoryObject*> categoryCardsClones;
    };

    explicit CategoryButton(View view);

    void SetSpinAnimationSpeed(float speed) { animationSpeed = speed; }
    void SlotSpinAnimation(const std::vector<Category>& randomCategories, const Category& finalCategory, float delay,
                           std::function<void()> onComplete);
    void stopSpin();
    /// Until the reel stops, the card's face is not what the player sees, so it takes no tap.
    bool isSpinning() const { return spinning; }

    /// The length of the reel's run in seconds.
    float animationSpeed = 1;

private:
    void lock(bool whileSpinning);

    View view;
    Tween spin;
    bool spinning = false;
};
