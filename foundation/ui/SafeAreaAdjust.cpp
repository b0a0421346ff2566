/*
 * Pushes a background out over the margins around the safe area and moves a panel down by a fixed
 * clearance.
 */
#include "foundation/ui/SafeAreaAdjust.h"

#include "platform/Application.h"

void SafeAreaAdjust::AdjustSafeArea() {
    // A second run would lower the panel again, since its move is relative.
    if (isAdjusted || !view.backgroundImage)
        return;

    constexpr float clearance = 50;
    const Rect safe = Application::get().safeArea();
    const Vec2 screen = Application::get().screenSize();
    const float extra = safe.height >= clearance ? clearance : 0;

    if (view.panel)
        view.panel.setPosition(view.panel.position() - Vec2{0, extra});
    // With a 1080 by 2400 screen and a safe area 2200 high starting at y 100, the bottom edge
    // moves out by 100 and the top by 100 + 50.
    view.backgroundImage.setOffsets({-safe.x, -safe.y},
                                    {screen.x - (safe.x + safe.width), screen.y + extra - (safe.y + safe.height)});
    isAdjusted = true;
}
