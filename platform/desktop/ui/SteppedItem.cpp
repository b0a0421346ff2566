#include "platform/desktop/ui/SteppedItem.h"

namespace desktop {
namespace {

// Items are deleted between frames only, so a step can add to this list but never take from it.
std::vector<SteppedItem*> all;

} // namespace

SteppedItem::SteppedItem(QQuickItem* parent) : QQuickItem(parent) {
    all.push_back(this);
}

SteppedItem::~SteppedItem() {
    std::erase(all, this);
}

void SteppedItem::stepAll(double seconds) {
    // By index: a step may make or destroy items.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->isVisible())
            all[i]->step(seconds);
}

void SteppedItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !data.boolValue && isComponentComplete())
        reset();
}

} // namespace desktop
