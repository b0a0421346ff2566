/*
 * Swaps the look of a fixed set of widgets by passing one of two stored sets of sprites and
 * colours to a shared routine.
 */
#include "quiz/GrayScaleAll.h"

void GrayScaleAll::SetAllToGray() const {
    apply(view.gray_sprites_to_image_with_sprite, view.color_to_image_without_sprite, view.color_to_text);
}

void GrayScaleAll::SetAllToNormal() const {
    apply(view.normal_sprites_to_image_with_sprite, view.normal_color_to_image_without_sprite,
          view.normal_color_to_text);
}

void GrayScaleAll::apply(const std::vector<Sprite>& sprites, Color imageColor, Color textColor) const {
    // Sprites pair with images by position; at() throws if the sprite list is the shorter one.
    for (std::size_t i = 0; i < view.images_with_sprite.size(); ++i)
        view.images_with_sprite[i].setSprite(sprites.at(i));
    for (const Image& image : view.images_without_sprite)
        image.setColor(imageColor);
    for (const Text& text : view.texts)
        text.setColor(textColor);
}
