#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <deque>

namespace local {

/// Notifications at the top of the window, one after another, for a desktop that has no service to show them.
class NotificationBanner : public Manager<NotificationBanner> {
public:
    struct View {
        Node banner;
        Image picture;
        Text title;
        Text text;
    };
    struct Notice {
        std::string title;
        std::string text;
        std::string picture;
        std::function<void()> open;
    };

    explicit NotificationBanner(View view) : view(std::move(view)) {}

    void show(Notice notice);
    void open();
    void dismiss();

private:
    void awake() override { Instance = this; }

    Routine showFirst();

    View view;
    /// The first is the one on the screen.
    std::deque<Notice> queue;
    RoutineHandle showing;
};

} // namespace local
