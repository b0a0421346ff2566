#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <vector>

/// Switches a group of pictures and texts, such as a lifeline's price badge, between a normal and a grey look.
class GrayScaleAll : public Component {
public:
    struct View {
        std::vector<Image> images_with_sprite;
        std::vector<Image> images_without_sprite;
        std::vector<Text> texts;
        /// Both as long as `images_with_sprite`.
        std::vector<Sprite> gray_sprites_to_image_with_sprite;
        std::vector<Sprite> normal_sprites_to_image_with_sprite;
        Color color_to_image_without_sprite;
        Color normal_color_to_image_without_sprite;
        Color color_to_text;
        Color normal_color_to_text;
    };

    explicit GrayScaleAll(View view) : view(std::move(view)) {}

    void SetAllToGray() const;
    void SetAllToNormal() const;

private:
    void apply(const std::vector<Sprite>& sprites, Color imageColor, Color textColor) const;

    View view;
};
