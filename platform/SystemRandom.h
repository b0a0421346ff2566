#pragma once

/// The operating system's randomness, for what another player must not be able to predict. No seed reaches it.
namespace SystemRandom {

/// Uniform from 0 to `bound` - 1; `bound` is positive.
int below(int bound);

} // namespace SystemRandom
