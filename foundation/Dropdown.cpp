#include "foundation/Dropdown.h"

#include "platform/engine/Tween.h"

void Dropdown::toggle(const Node& list) {
    const bool opening = !list.activeInHierarchy();
    Tweens::kill(list);
    list.setTakesInput(opening);
    if (opening) {
        list.setActive(true);
        list.setScale({1, 0.4f});
        Tweens::scaleY(list, 1, 0.3f);
    } else {
        Tweens::scaleY(list, 0, 0.2f).onComplete([list] { list.setActive(false); });
    }
}
