/*
 * Passes each phase of a drag on the surface to a handler, which scrolls either this object's own
 * view or the one around it. The choice is made when the drag begins and holds until it ends.
 */
#include "foundation/ui/ScrollRectNested.h"

#include <cmath>

void ScrollRectNested::awake() {
    view.surface.onDrag(guarded([this](DragArea::Phase phase, Vec2 delta) {
        switch (phase) {
        case DragArea::Phase::Press:
            return OnInitializePotentialDrag();
        case DragArea::Phase::Begin:
            return OnBeginDrag(delta);
        case DragArea::Phase::Move:
            return OnDrag(delta);
        case DragArea::Phase::End:
            return OnEndDrag();
        }
    }));
}

void ScrollRectNested::OnInitializePotentialDrag() const {
    // A drag of no length stops whatever is still gliding.
    if (view.parentScrollRect)
        view.parentScrollRect.scrollBy({});
    ScrollView(node()).scrollBy({});
}

void ScrollRectNested::OnBeginDrag(Vec2 delta) {
    const ScrollView own(node());
    const float across = std::abs(delta.x), upright = std::abs(delta.y);
    // The parent gets the drag only if its longer direction is one this view can't scroll. For a
    // vertical view, (8, 3) goes to the parent and (3, 8) stays; equal lengths stay too.
    routeToParent = (!own.scrollsHorizontally() && across > upright) || (!own.scrollsVertically() && across < upright);
}

void ScrollRectNested::OnDrag(Vec2 delta) const {
    if (!routeToParent)
        ScrollView(node()).scrollBy(delta);
    else if (view.parentScrollRect)
        view.parentScrollRect.scrollBy(delta);
}
