/*
 * Shows at most one of three wreaths, with image and tint chosen by separate limits: 10 shows
 * none, 45 wreath1 in silver, 60 wreath1 in gold, 100 wreath2 in gold.
 */
#include "foundation/ui/AvatarWreath.h"

void AvatarWreath::wreathCreate(int value) {
    hideAll();
    if (value <= 10)
        return;
    const Image& wreath = value < 100 ? view.wreath1 : value < 250 ? view.wreath2 : view.wreath3;
    wreath.setActive(true);
    wreath.setColor(value < 30 ? view.bronze : value < 60 ? view.silver : view.gold);
}

void AvatarWreath::hideAll() {
    for (const Image& wreath : {view.wreath1, view.wreath2, view.wreath3})
        wreath.setActive(false);
}
