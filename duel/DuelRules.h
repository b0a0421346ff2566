#pragma once

namespace DuelRules {

/// Equal totals after these lead to sudden-death rounds.
inline constexpr int rounds = 10;
/// The time for an answer, and so the most points that one can score.
inline constexpr int secondsToAnswer = 15;
inline constexpr int answerCount = 4;

/// A round's points add to the total; more than one round can score is taken as the whole total.
constexpr long long totalAfter(int total, int score) {
    return score > secondsToAnswer ? score : static_cast<long long>(total) + score;
}

/// Whether play could have given the other player this score in `round`: a wrong answer or a time-out scores nothing,
/// and no total passes the most that all rounds so far can score.
constexpr bool isReachable(int total, int score, bool isCorrect, int round) {
    return (isCorrect || score == 0) && totalAfter(total, score) <= static_cast<long long>(secondsToAnswer) * round;
}

} // namespace DuelRules
