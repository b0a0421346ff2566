#pragma once

/// The bus messages of the single-player game. They carry nothing unless a payload is named.
namespace GameEvent {

inline constexpr char NEW_GAME[] = "NEW_GAME";
inline constexpr char GAME_START[] = "GAME_START";
inline constexpr char GAME_NEXT_LEVEL[] = "GAME_NEXT_LEVEL";
inline constexpr char GAME_CHANGE_QUESTION[] = "GAME_CHANGE_QUESTION";
inline constexpr char TIME_OUT[] = "TIME_OUT";

/// The tapped button's Animator.
inline constexpr char PLAYER_CHOSE_ANSWER[] = "PLAYER_CHOSE_ANSWER";
/// The tapped button's Animator.
inline constexpr char PLAYER_CORRECT_ANSWER[] = "PLAYER_CORRECT_ANSWER";
/// The tapped button's Animator, and the correct answer's position as an int.
inline constexpr char PLAYER_WRONG_ANSWER[] = "PLAYER_WRONG_ANSWER";
/// The Animators of the two buttons that 50:50 removes.
inline constexpr char FLASH_HIHT[] = "FLASH_HIHT";

inline constexpr char GAME_WON[] = "GAME_WON";
inline constexpr char GAME_LOSE[] = "GAME_LOSE";
inline constexpr char GAME_SAVE_MONEY[] = "GAME_SAVE_MONEY";
inline constexpr char NO_LOSE_GAME_END[] = "NO_LOSE_GAME_END";
inline constexpr char EVENT_GAME_END[] = "EVENT_GAME_END";
inline constexpr char GAME_EXIT[] = "GAME_EXIT";

/// Whatever game was on screen gives way to the menu, a duel or a new game. Listeners stop the routines, countdowns
/// and requests that they run for it, and remove its dialogs.
inline constexpr char GAME_LEFT[] = "GAME_LEFT";

} // namespace GameEvent
