#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <cstdint>

/// Blurs a picture in place each time it is enabled: three box blurs a channel come close to a Gaussian, and cost the
/// same for any radius. The main thread waits for the workers.
class Blur : public Component {
public:
    struct View {
        Image Tex2D;
        int Radial = 1; ///< The Gaussian's standard deviation in pixels.
    };

    explicit Blur(View view) : view(std::move(view)) {}

    void GaussianBlur(const Image& tex2D);
    void GaussianBlur(Pixels& tex2D);

    /// The widths of `n` boxes that together come closest to the Gaussian.
    static std::vector<int> boxesForGauss(int sigma, int n);

    /// How long the last blur of an image took.
    double TimeUsedMilliseconds = 0;

private:
    using Channel = std::unique_ptr<std::int32_t[]>;

    void onEnable() override;

    void gaussBlur_4(Channel& colorChannel, Channel& destChannel, int r) const;
    static void boxBlur_4(Channel& colorChannel, Channel& destChannel, int w, int h, int r);
    static void boxBlurH_4(const std::int32_t* colorChannel, std::int32_t* dest, int w, int h, int radial);
    static void boxBlurT_4(const std::int32_t* colorChannel, std::int32_t* dest, int w, int h, int r);

    View view;
    // NOLINTBEGIN(bugprone-reserved-identifier): the blur's own names for them
    int _Width = 0;
    int _Height = 0;
    int _PixelCount = 0;
    // NOLINTEND(bugprone-reserved-identifier)
    Channel m_red, m_green, m_blue, m_alpha;
    Channel blurredRed, blurredGreen, blurredBlue, blurredAlpha;
};
