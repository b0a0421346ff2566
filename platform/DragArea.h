#pragma once

#include "platform/Node.h"

#include <functional>

/// A DragSurface: it keeps the pointer's drags from the scrollers around it and leaves them to the game.
class DragArea : public Node {
public:
    enum class Phase { Press, Begin, Move, End };

    DragArea() = default;
    explicit DragArea(const Node& node);

    /// `delta` is the way since the last call; a Begin is followed at once by a Move over the same way.
    void onDrag(std::function<void(Phase phase, Vec2 delta)> listener) const;
};
