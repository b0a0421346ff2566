#pragma once

#include "platform/DragArea.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// Drives the scroll view it sits on, and hands a drag across that view's axis to the scroll view around it.
class ScrollRectNested : public Component {
public:
    struct View {
        DragArea surface;
        ScrollView parentScrollRect;
    };

    explicit ScrollRectNested(View view) : view(std::move(view)) {}

    void OnInitializePotentialDrag() const;
    void OnBeginDrag(Vec2 delta);
    void OnEndDrag() { routeToParent = false; }
    void OnDrag(Vec2 delta) const;

private:
    void awake() override;

    View view;
    bool routeToParent = false;
};
