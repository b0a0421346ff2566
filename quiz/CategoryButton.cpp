/*
 * Runs a strip of clones past the card's own face and stops on a category chosen beforehand. The
 * last clone gets that category before the run starts; at the end of the run the card takes it too
 * and the strip jumps back. The lock holds from the start of a spin until that jump or until
 * stopSpin().
 */
#include "quiz/CategoryButton.h"

#include "platform/engine/Random.h"

CategoryButton::CategoryButton(View view) : CategoryObject(view.face), view(std::move(view)) {}

void CategoryButton::SlotSpinAnimation(const std::vector<Category>& randomCategories, const Category& finalCategory,
                                       float delay, std::function<void()> onComplete) {
    stopSpin();
    lock(true);
    for (CategoryObject* face : view.categoryCardsClones) {
        Tweens::kill(face->node());
        face->node().setActive(true);
        const bool isLast = face == view.categoryCardsClones.back();
        face->SetCategory(isLast ? finalCategory
                                 : randomCategories[Random::range(0, static_cast<int>(randomCategories.size()))]);
    }

    spin = Tweens::sequence(node())
               .wait(delay)
               .append(Tweens::moveY(view.CategoryView, view.CategoryViewHeight, animationSpeed).ease(Ease::InOutQuad))
               .call([this, finalCategory] {
                   // The card now looks like the last clone, so the jump back shows no change. The
                   // closing pulse runs with the card already unlocked.
                   SetCategory(finalCategory);
                   view.CategoryView.setPosition({});
                   lock(false);
               })
               .append(Tweens::scale(node(), 1.05f, 0.2f).ease(Ease::OutQuad))
               .append(Tweens::scale(node(), 1, 0.2f).ease(Ease::InOutQuad))
               .onComplete(std::move(onComplete));
}

void CategoryButton::stopSpin() {
    spin.kill();
    Tweens::kill(node());
    Tweens::kill(view.CategoryView);
    // A killed tween leaves its node where it was, so scale and position are put back by hand.
    node().setScale(1);
    view.CategoryView.setPosition({});
    lock(false);
}

void CategoryButton::lock(bool whileSpinning) {
    spinning = whileSpinning;
    Button(node()).setInteractable(!whileSpinning);
}
