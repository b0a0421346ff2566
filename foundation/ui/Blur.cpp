#include "foundation/ui/Blur.h"

#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

constexpr int maxWorkers = 8;
constexpr int channelCount = 4;

/// Shares 0 to `count` out in runs, `body(begin, end)` each, and returns when all are done.
template <class Body>
void parallelFor(int count, int workers, Body body) {
    workers = std::clamp(workers, 1, std::max(count, 1));
    const auto edge = [&](int worker) { return static_cast<int>(std::int64_t{count} * worker / workers); };
    std::vector<std::jthread> others;
    for (int worker = 1; worker < workers; ++worker)
        others.emplace_back(body, edge(worker), edge(worker + 1));
    body(0, edge(1));
}

int allWorkers() {
    static const int count = std::min<int>(maxWorkers, std::thread::hardware_concurrency());
    return count;
}

/// The channels run side by side, so more than its share of the processors would only make them queue.
int channelWorkers() {
    return (allWorkers() + channelCount - 1) / channelCount;
}

/// A window's width is odd, so an average never lies half way and this is rounding to the nearest.
std::int32_t average(std::int32_t sum, double iar) {
    return static_cast<std::int32_t>(sum * iar + 0.5); // NOLINT(bugprone-incorrect-roundings): never negative
}

std::uint8_t toByte(std::int32_t value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

void Blur::onEnable() {
    if (view.Tex2D)
        GaussianBlur(view.Tex2D);
}

void Blur::GaussianBlur(const Image& tex2D) {
    const double started = Clock::get().now();
    Pixels pixels = tex2D.sprite().pixels();
    if (pixels.data.empty())
        return;
    GaussianBlur(pixels);
    tex2D.setSprite(Sprite::fromPixels(pixels));
    TimeUsedMilliseconds = (Clock::get().now() - started) * 1000;
}

void Blur::GaussianBlur(Pixels& tex2D) {
    _Width = tex2D.width;
    _Height = tex2D.height;
    if (tex2D.data.empty())
        return;
    if (std::exchange(_PixelCount, _Width * _Height) != _Width * _Height)
        for (Channel* channel :
             {&m_red, &m_green, &m_blue, &m_alpha, &blurredRed, &blurredGreen, &blurredBlue, &blurredAlpha})
            *channel = std::make_unique_for_overwrite<std::int32_t[]>(_PixelCount);

    Pixels::Pixel* const _RawTextureData = tex2D.data.data(); // NOLINT(bugprone-reserved-identifier)
    parallelFor(_PixelCount, allWorkers(), [&](int begin, int end) {
        std::int32_t *red = m_red.get(), *green = m_green.get(), *blue = m_blue.get(), *alpha = m_alpha.get();
        for (int i = begin; i < end; ++i) {
            const Pixels::Pixel pixel = _RawTextureData[i];
            red[i] = pixel.r;
            green[i] = pixel.g;
            blue[i] = pixel.b;
            alpha[i] = pixel.a;
        }
    });
    {
        const std::jthread alpha([this] { gaussBlur_4(m_alpha, blurredAlpha, view.Radial); });
        const std::jthread red([this] { gaussBlur_4(m_red, blurredRed, view.Radial); });
        const std::jthread green([this] { gaussBlur_4(m_green, blurredGreen, view.Radial); });
        gaussBlur_4(m_blue, blurredBlue, view.Radial);
    }
    parallelFor(_PixelCount, allWorkers(), [&](int begin, int end) {
        const std::int32_t *red = blurredRed.get(), *green = blurredGreen.get(), *blue = blurredBlue.get(),
                           *alpha = blurredAlpha.get();
        Pixels::Pixel* const pixels = _RawTextureData;
        for (int i = begin; i < end; ++i)
            pixels[i] = {toByte(red[i]), toByte(green[i]), toByte(blue[i]), toByte(alpha[i])};
    });
}

std::vector<int> Blur::boxesForGauss(int sigma, int n) {
    const int spread = 12 * sigma * sigma;
    int wl = static_cast<int>(std::sqrt(spread / n + 1));
    if (wl % 2 == 0)
        --wl;
    const double mIdeal = static_cast<double>(spread - n * wl * wl - 4 * n * wl - 3 * n) / (-4 * wl - 4);
    const int m = static_cast<int>(std::nearbyint(mIdeal));

    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        widths.push_back(i < m ? wl : wl + 2);
    return widths;
}

void Blur::gaussBlur_4(Channel& colorChannel, Channel& destChannel, int r) const {
    const std::vector<int> widths = boxesForGauss(r, 3);
    boxBlur_4(colorChannel, destChannel, _Width, _Height, (widths[0] - 1) / 2);
    boxBlur_4(destChannel, colorChannel, _Width, _Height, (widths[1] - 1) / 2);
    boxBlur_4(colorChannel, destChannel, _Width, _Height, (widths[2] - 1) / 2);
}

void Blur::boxBlur_4(Channel& colorChannel, Channel& destChannel, int w, int h, int r) {
    // As good as a copy, since the source is scratch from here on.
    colorChannel.swap(destChannel);
    boxBlurH_4(destChannel.get(), colorChannel.get(), w, h, r);
    boxBlurT_4(colorChannel.get(), destChannel.get(), w, h, r);
}

// In both passes a position outside the picture reads the nearest edge, also when the window is wider than the picture.

void Blur::boxBlurH_4(const std::int32_t* colorChannel, std::int32_t* dest, int w, int h, int radial) {
    const double iar = 1.0 / (2 * radial + 1);
    parallelFor(h, channelWorkers(), [=](int begin, int end) {
        const int last = w - 1, r = radial;
        for (int y = begin; y < end; ++y) {
            const std::int32_t* in = colorChannel + y * w;
            std::int32_t* out = dest + y * w;
            std::int32_t sum = (r + 1) * in[0];
            for (int x = 0; x < r; ++x)
                sum += in[std::min(x, last)];

            int x = 0;
            for (; x <= std::min(r, last); ++x)
                out[x] = sum += in[std::min(x + r, last)] - in[0];
            for (; x + r <= last; ++x)
                out[x] = sum += in[x + r] - in[x - r - 1];
            for (; x <= last; ++x)
                out[x] = sum += in[last] - in[x - r - 1];
            // Apart from the running sum, the division can be done several at a time.
            for (x = 0; x <= last; ++x)
                out[x] = average(out[x], iar);
        }
    });
}

void Blur::boxBlurT_4(const std::int32_t* colorChannel, std::int32_t* dest, int w, int h, int r) {
    const double iar = 1.0 / (2 * r + 1);
    // A worker takes its columns down together, so that memory is read in the order in which it lies.
    parallelFor(w, channelWorkers(), [=](int begin, int end) {
        const int columns = end - begin;
        const auto row = [&](int y) { return colorChannel + std::clamp(y, 0, h - 1) * w + begin; };
        std::vector<std::int32_t> windowSums(columns);
        std::int32_t* const sums = windowSums.data();
        for (int y = -r - 1; y < r; ++y) {
            const std::int32_t* in = row(y);
            for (int x = 0; x < columns; ++x)
                sums[x] += in[x];
        }
        for (int y = 0; y < h; ++y) {
            const std::int32_t *entering = row(y + r), *leaving = row(y - r - 1);
            std::int32_t* out = dest + y * w + begin;
            for (int x = 0; x < columns; ++x)
                out[x] = average(sums[x] += entering[x] - leaving[x], iar);
        }
    });
}
