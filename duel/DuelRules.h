#pragma once

namespace DuelRules {

/// Equal totals after these lead to sudden-death rounds.
inline constexpr int rounds = 10;
/// The time for an answer, and so the most points that one can score.
inline constexpr int secondsToAnswer = 15;
inline constexpr int answerCount = 4;

} // namespace DuelRules
