#pragma once

#include <QPointF>
#include <QtGlobal>
#include <optional>
#include <vector>

class QQuickItem;

namespace desktop {
class ControlItem;
}

/// What a player can get at. The pointer, the keyboard and the drive tool all go by these answers.
namespace desktop::Reach {

/// Its opacity and that of everything around it.
qreal shownOpacity(const QQuickItem& item);
/// Visible, and neither faded out nor shrunk to nothing.
bool isShown(const QQuickItem& item);
/// Shown, interactable and in nothing that refuses input.
bool isUsable(const ControlItem& control);
/// Whether a dialog's backdrop lies over the item.
bool isBlocked(const QQuickItem& item);
/// Usable, and open to a tap once it has been scrolled into view.
bool isReachable(const ControlItem& control);
/// Where in the window a tap would land on the control as things stand.
std::optional<QPointF> tapPoint(const ControlItem& control);
/// In the order of the scene.
std::vector<ControlItem*> reachableControls();
/// In the order of Tab: the scene's, except that a control may follow another, and some are no stop.
std::vector<ControlItem*> tabOrder();

bool isScroller(const QQuickItem& item);
/// Moves a scroller's contents by that many units, no further than their ends.
void scroll(QQuickItem& scroller, QPointF distance);
/// Scrolls every scroller around `item` just far enough to show it.
void reveal(const QQuickItem& item);

} // namespace desktop::Reach
