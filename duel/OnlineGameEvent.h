#pragma once

/// The bus messages of a duel. They carry nothing unless a payload is named.
namespace OnlineGameEvent {

inline constexpr char ONLINE_NEW_GAME_START_SEARCHING[] = "ONLINE_NEW_GAME_START_SEARCHING";
/// The opponent's name and the address of their avatar.
inline constexpr char ONLINE_OPPONET_CONNECTED_ROOM[] = "ONLINE_OPPONET_CONNECTED_ROOM";
inline constexpr char ONLINE_BOT_CONNECTED_ROOM[] = "ONLINE_BOT_CONNECTED_ROOM";

inline constexpr char ONLINE_GAME_NEXT_QUESTION[] = "ONLINE_GAME_NEXT_QUESTION";
/// The chosen answer's position as an int.
inline constexpr char ONLINE_PLAYER_CORRECT_ANSWER[] = "ONLINE_PLAYER_CORRECT_ANSWER";
/// The chosen answer's position as an int.
inline constexpr char ONLINE_PLAYER_WRONG_ANSWER[] = "ONLINE_PLAYER_WRONG_ANSWER";
inline constexpr char ONLINE_GAME_TIMEOUT[] = "ONLINE_GAME_TIMEOUT";
inline constexpr char ONLINE_GAME_ROUND_IS_OVER[] = "ONLINE_GAME_ROUND_IS_OVER";

inline constexpr char ONLINE_GAME_WON[] = "ONLINE_GAME_WON";
inline constexpr char ONLINE_GAME_LOSE[] = "ONLINE_GAME_LOSE";
inline constexpr char ONLINE_GAME_DISCONNECTED[] = "ONLINE_GAME_DISCONNECTED";
/// The opponent has left, or has been silent for too long.
inline constexpr char ONLINE_GAME_PLAYER_EXIT_ROOM[] = "ONLINE_GAME_PLAYER_EXIT_ROOM";

} // namespace OnlineGameEvent
