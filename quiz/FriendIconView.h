/*
 * Puts a friend's picture on a button of the grid; FriendsDialogManager adds one to each button
 * and calls SetData straight away.
 */
#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <string>

/// One friend in the grid of the phone-a-friend dialog.
class FriendIconView : public Component {
public:
    struct View {
        Image _friend_Icon;
    };

    explicit FriendIconView(View view) : view(std::move(view)) {}

    void SetData(const Sprite& friend_Icon, const std::string& name) {
        view._friend_Icon.setSprite(friend_Icon);
        _name = name;
    }

private:
    View view;
    std::string _name;
};
