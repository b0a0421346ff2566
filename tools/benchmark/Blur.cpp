/*
 * Times a Gaussian blur of a 1080 by 1920 picture at radii 1, 8 and 64.
 */
#include "foundation/ui/Blur.h"

#include <benchmark/benchmark.h>

namespace {

/// The whole canvas, at growing radii.
void blurScreen(benchmark::State& state) {
    // The blur and the picture are made outside the loop, so their construction is not timed.
    Blur blur({.Radial = static_cast<int>(state.range(0))});
    Pixels screen{1080, 1920, std::vector<Pixels::Pixel>(1080 * 1920, {28, 61, 92, 255})};
    for (auto _ : state)
        blur.GaussianBlur(screen);
}
BENCHMARK(blurScreen)->Arg(1)->Arg(8)->Arg(64)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
