/*
 * Checks the blur against results worked out independently: known box widths, one bright pixel,
 * and a slow reference that averages every window from scratch. The reference repeats the blur's
 * passes in the same order and with the same rounding, so the comparison is exact for each
 * channel.
 */
#include "foundation/ui/Blur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Channel = std::uint8_t Pixels::Pixel::*;
constexpr Channel channels[] = {&Pixels::Pixel::r, &Pixels::Pixel::g, &Pixels::Pixel::b, &Pixels::Pixel::a};

std::vector<int> valuesOf(const Pixels& pixels, Channel channel) {
    std::vector<int> values;
    for (const Pixels::Pixel& pixel : pixels.data)
        values.push_back(pixel.*channel);
    return values;
}

/// One pass the slow way: every window summed afresh.
std::vector<int> averaged(const std::vector<int>& values, int width, int height, int radius, int dx, int dy) {
    std::vector<int> result;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            // Steps beyond the border are clamped, so the edge pixel is counted again for each
            // missing neighbour and the divisor stays the full window width.
            for (int step = -radius; step <= radius; ++step)
                sum +=
                    values[std::clamp(y + step * dy, 0, height - 1) * width + std::clamp(x + step * dx, 0, width - 1)];
            // A whole sum divided by an odd width is never exactly halfway between two numbers, so
            // the rounding of ties cannot matter.
            result.push_back(static_cast<int>(std::nearbyint(sum / (2 * radius + 1))));
        }
    }
    return result;
}

TEST(Blur, ChoosesTheBoxesClosestToTheGaussian) {
    // A box of width w has variance (w * w - 1) / 12. For sigma 1, the widths 1, 1, 3 add up to
    // 0.67 and 1, 3, 3 to 1.33, equally far from 1; the narrower set is expected.
    const std::vector<int> widths[] = {{1, 1, 3}, {3, 3, 5}, {5, 5, 7}, {7, 7, 9}};
    for (int sigma = 1; sigma <= 4; ++sigma)
        EXPECT_EQ(Blur::boxesForGauss(sigma, 3), widths[sigma - 1]);
}

TEST(Blur, SpreadsOnePixelOverItsNeighbours) {
    Pixels picture{5, 5, std::vector<Pixels::Pixel>(25)};
    picture.data[12].g = 255;

    Blur({}).GaussianBlur(picture);

    // The bright pixel is shared among three columns, 255 / 3 = 85, and then three rows, 85 / 3 =
    // 28.3, rounded to 28.
    EXPECT_EQ(valuesOf(picture, &Pixels::Pixel::g),
              std::vector<int>({0, 0, 0, 0, 0, 0, 28, 28, 28, 0, 0, 28, 28, 28, 0, 0, 28, 28, 28, 0, 0, 0, 0, 0, 0}));
}

TEST(Blur, MatchesPlainAveragingAlsoOnPicturesSmallerThanTheWindow) {
    std::mt19937 noise(1);
    for (const int sigma : {0, 2, 9}) {
        Blur blur({.Radial = sigma});
        // For sigma 9 the boxes are about 18 wide, more than some of these pictures measure. One
        // Blur serves all sizes in turn, so nothing kept from one picture may show in the next.
        for (const auto& [width, height] : {std::pair{37, 23}, {23, 37}, {1, 1}, {2, 30}, {12, 3}}) {
            Pixels picture{width, height, std::vector<Pixels::Pixel>(width * height)};
            for (Pixels::Pixel& pixel : picture.data)
                for (const Channel channel : channels)
                    pixel.*channel = static_cast<std::uint8_t>(noise());
            Pixels blurred = picture;

            blur.GaussianBlur(blurred);

            for (const Channel channel : channels) {
                std::vector<int> expected = valuesOf(picture, channel);
                for (const int box : Blur::boxesForGauss(sigma, 3))
                    expected = averaged(averaged(expected, width, height, box / 2, 1, 0), width, height, box / 2, 0, 1);
                EXPECT_EQ(valuesOf(blurred, channel), expected) << width << " x " << height << ", sigma " << sigma;
            }
        }
    }
}

} // namespace
