#pragma once

#include "platform/ShareSheet.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"

namespace desktop {

/// A share sheet drawn in the game's own window. It shows picture and text, and copies either to the clipboard.
class ClipboardShareSheet : public Component, public ShareSheet {
public:
    struct View {
        Node sheet;
        Image picture;
        Text text;
        Button copyText;
        Button copyPicture;
        Button close;
    };

    explicit ClipboardShareSheet(View view) : view(std::move(view)) {}

    void share(const Content& content) override;

private:
    void awake() override;
    /// Ticks the button whose content the clipboard now holds.
    void markCopied(const Node& button) const;

    View view;
    std::string text;
    std::string pictureBytes;
};

} // namespace desktop
