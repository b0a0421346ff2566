/*
 * Fits a background to the text's preferred size plus padding, with a cap on each axis: by default
 * 290 by 40 becomes 300 by 50.
 */
#include "foundation/ui/TextBackgroundResizer.h"

#include <algorithm>

void TextBackgroundResizer::ResizeBackground() {
    if (!view.sourceText || !view.background)
        return;
    const Vec2 wanted = view.sourceText.preferredSize() + view.padding;
    view.background.setSize({std::min(wanted.x, view.maxSize.x), std::min(wanted.y, view.maxSize.y)});
}
