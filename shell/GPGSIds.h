/*
 * Names each leaderboard and achievement once as a compile-time constant, so that a misspelt name
 * in calling code fails to build instead of turning into an unknown identifier at run time. Each
 * value is the same text as its constant's name. The arrays are inline constexpr, so any number of
 * source files can include the header and still share one definition.
 */
#pragma once

/// The identifiers of the leaderboards and achievements that deployment.json lists.
namespace GPGSIds {

// Leaderboards
inline constexpr char leaderboard_duels_won[] = "leaderboard_duels_won";
inline constexpr char leaderboard_corvantiskes[] = "leaderboard_corvantiskes";
inline constexpr char leaderboard_duels_score[] = "leaderboard_duels_score";

// Duel wins
inline constexpr char achievement_beginner[] = "achievement_beginner";
inline constexpr char achievement_intermediate[] = "achievement_intermediate";
inline constexpr char achievement_fighter[] = "achievement_fighter";
inline constexpr char achievement_master[] = "achievement_master";
inline constexpr char achievement_legend[] = "achievement_legend";
inline constexpr char achievement_online_mode_god[] = "achievement_online_mode_god";

// One game
inline constexpr char achievement_first_100[] = "achievement_first_100";
inline constexpr char achievement_first_1000[] = "achievement_first_1000";
inline constexpr char achievement_the_first_fireproof[] = "achievement_the_first_fireproof";
inline constexpr char achievement_second_fireproof[] = "achievement_second_fireproof";
inline constexpr char achievement_win_1000000[] = "achievement_win_1000000";

// Lifetime winnings
inline constexpr char achievement_first_10000[] = "achievement_first_10000";
inline constexpr char achievement_first_100000[] = "achievement_first_100000";
inline constexpr char achievement_corvantiske[] = "achievement_corvantiske";
inline constexpr char achievement_multicorvantiske[] = "achievement_multicorvantiske";
inline constexpr char achievement_billionaire[] = "achievement_billionaire";

// Daily challenge
inline constexpr char achievement_complete_10_challenges[] = "achievement_complete_10_challenges";

// IQ estimate
inline constexpr char achievement_iq_150[] = "achievement_iq_150";
// The number is a bound to pass, not to reach. MainMenuManager::CheckIQAchievement compares with a
// strict greater-than, so an estimate of 160 earns achievement_iq_150 alone, and 161 earns this
// one as well.
inline constexpr char achievement_iq_160[] = "achievement_iq_160";
inline constexpr char achievement_iq_170[] = "achievement_iq_170";
inline constexpr char achievement_iq_180[] = "achievement_iq_180";
inline constexpr char achievement_iq_190[] = "achievement_iq_190";

} // namespace GPGSIds
