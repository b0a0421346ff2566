#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {
class Artwork;
}

/// Eight bits a channel, not premultiplied, rows from the top.
struct Pixels {
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> data;
};

/// A picture that an Image can show. Cheap to copy; a default one is "no picture".
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<desktop::Artwork> artwork);

    /// "items/gem" is assets/images/items/gem.svg (or .png). A missing file is logged and gives no picture.
    static Sprite named(std::string_view name);
    /// The same for a path from the assets folder, such as "db/items/images/yacht". It reaches nothing outside.
    static Sprite packaged(std::string_view path);
    /// A PNG or JPEG from outside. No picture when the bytes are neither, or hold too many pixels.
    static Sprite decode(std::string_view bytes);
    static Sprite fromPixels(const Pixels& pixels);

    explicit operator bool() const { return source != nullptr; }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    /// The path of a packaged picture; empty for any other.
    std::string path() const;
    /// A drawing is rendered 256 pixels long for this. Empty without a picture.
    Pixels pixels() const;

    const std::shared_ptr<desktop::Artwork>& artwork() const { return source; }

private:
    std::shared_ptr<desktop::Artwork> source;
};
