/*
 * Opens and closes a list by scaling its height.
 */
#include "foundation/Dropdown.h"

#include "platform/engine/Tween.h"

void Dropdown::toggle(const Node& list) {
    if (list.activeInHierarchy())
        return close(list);
    Tweens::kill(list);
    list.setTakesInput(true);
    list.setActive(true);
    list.setScale({1, 0.4f});
    Tweens::scaleY(list, 1, 0.3f);
}

void Dropdown::close(const Node& list) {
    if (!list.activeInHierarchy())
        return;
    // Ends an unrolling still under way, so that two tweens do not pull the height in opposite
    // directions.
    Tweens::kill(list);
    // A closing list stops taking input at once, not after the 0.2 s.
    list.setTakesInput(false);
    Tweens::scaleY(list, 0, 0.2f).onComplete([list] { list.setActive(false); });
}
