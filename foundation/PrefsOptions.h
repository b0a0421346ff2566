/*
 * Supplies the key texts that PrefsController hands to the store, as inline constants with one
 * definition for the whole program. A key also fixes the kind of its value, be it number, text or
 * integer array, and reader and writer have to agree on it. The keys for the language, the install
 * time, and the orders and cursors per level or category are built in PrefsController.cpp instead.
 */
#pragma once

/// Names of the stored keys. Players' saved data depends on every spelling.
namespace PrefsOptions {

// Settings
inline constexpr char GAME_SOUNDS_VOLUME[] = "GAME_SOUNDS_VOLUME";
inline constexpr char GAME_MUSIC_VOLUME[] = "GAME_MUSIC_VOLUME";
inline constexpr char GAME_BG_ANIM[] = "GAME_BG_ANIM";
inline constexpr char SETTINGS_VIBRO[] = "SETTINGS_VIBRO";
inline constexpr char SETTINGS_TIMER[] = "SETTINGS_TIMER";
inline constexpr char GAME_NOTIFICATIONS[] = "GAME_NOTIFICATIONS";
// The stored text differs from the constant's name, so search saved data for the text.
inline constexpr char CHRISTMAS[] = "CHRISTMAS_DECORATIONS_2023";
// Behind setLocalNewMode and getLocalNewMode.
inline constexpr char NO_LOSE_MODE[] = "NO_LOSE_MODE";
// An enum in the global namespace has the same name. Code that imports this namespace must qualify
// both, as PrefsController.cpp does, or the name is ambiguous.
inline constexpr char GAME_DIFFICULTY[] = "GAME_DIFFICULTY";
inline constexpr char GAME_DIFFICULTY_DIALOG_SHOWEN[] = "GAME_DIFFICULTY_DIALOG_SHOWEN";
inline constexpr char GAME_VERSION_CODE[] = "GAME_VERSION_CODE";

// Single-player statistics
inline constexpr char GAMES_PLAYED[] = "GAMES_PLAYED";
inline constexpr char QUESTION_COUNT[] = "QUESTION_COUNT";
inline constexpr char CORRECT_ANSWERS_COUNT[] = "CORRECT_ANSWERS_COUNT";
inline constexpr char WRONG_ANSWERS_COUNT[] = "WRONG_ANSWERS_COUNT";
inline constexpr char WINS[] = "WINS";
// Holds the estimate from before the latest saved game, not the current one, which is computed
// from GAMES_ARRAY.
inline constexpr char LAST_IQ[] = "LAST_IQ";
// An integer array of results, each a level minus 1, sorted upwards on every save.
inline constexpr char GAMES_ARRAY[] = "GAMES_ARRAY";
inline constexpr char FLASH_USED_HINT[] = "FLASH_USED_HINT";
inline constexpr char STATISTIC_USED_HINT[] = "STATISTIC_USED_HINT";
inline constexpr char SCIENTIST_USED_HINT[] = "SCIENTIST_USED_HINT";
inline constexpr char CHANGEQUESTION_USED_HINT[] = "CHANGEQUESTION_USED_HINT";
// Decimal text rather than a number, and preferred over TOTAL_MONEY_WIN when it can be parsed.
inline constexpr char TOTAL_MONEY_WIN_LONG[] = "TOTAL_MONEY_WIN_LONG";
// An int that PrefsController only reads, as the substitute for the text entry.
inline constexpr char TOTAL_MONEY_WIN[] = "TOTAL_MONEY_WIN";

// Duel statistics
inline constexpr char DUEL_GAMES_PLAYED[] = "DUEL_GAMES_PLAYED";
inline constexpr char DUEL_GAMES_WINS[] = "DUEL_GAMES_WINS";
inline constexpr char DUEL_GAMES_LOSE[] = "DUEL_GAMES_LOSE";
inline constexpr char DUEL_GAMES_CORRECT[] = "DUEL_GAMES_CORRECT";
inline constexpr char DUEL_GAMES_WRONG[] = "DUEL_GAMES_WRONG";

// Daily challenge
inline constexpr char CHALLANGE_COMPLETED[] = "CHALLANGE_COMPLETED";
inline constexpr char CHALLANGE_ACHIEVED[] = "CHALLANGE_ACHIEVED";
inline constexpr char CHALLANGE_MONEY_TO_REACH[] = "CHALLANGE_MONEY_TO_REACH";
inline constexpr char CHALLANGE_MULTIPLAYER_WINS[] = "CHALLANGE_MULTIPLAYER_WINS";
inline constexpr char CHALLANGE_HEARTS_REWARD[] = "CHALLANGE_HEARTS_REWARD";
// Reads as 1 through getStastisticValue until it is first written.
inline constexpr char CHALLANGE_USING_LIFELINE[] = "CHALLANGE_USING_LIFELINE";

// Launches
inline constexpr char TIMES_ARRAY[] = "TIMES_ARRAY";
inline constexpr char SESSIONS_COUNT[] = "SESSIONS_COUNT";
// Date text; a launch on a different date sets DAILY_LAUNCH_COUNT back to 0 before counting.
inline constexpr char LAST_LAUNCH_DATE[] = "LAST_LAUNCH_DATE";
inline constexpr char DAILY_LAUNCH_COUNT[] = "DAILY_LAUNCH_COUNT";
inline constexpr char GAME_FIRST_TIME_OPEN[] = "GAME_FIRST_TIME_OPEN";
inline constexpr char GAME_FIRST_GAME[] = "GAME_FIRST_GAME";

// Rating, hint dialogs, identity, rooms, shop
inline constexpr char PLAYER_RATED_APP[] = "PLAYER_RATED_APP";
inline constexpr char PLAYER_RATE_APP_NEVER[] = "PLAYER_RATE_APP_NEVER";
inline constexpr char TRAY_AGAIN_DIALOG_SHOWN[] = "TRAY_AGAIN_DIALOG_SHOWN";
inline constexpr char USE_LIFELINE_DIALOG_SHOWN[] = "USE_LIFELINE_DIALOG_SHOWN";
inline constexpr char GAME_USER_ID[] = "GAME_USER_ID";
inline constexpr char DUEL_WITH_FRIEND_GENERATED_ROOM_ID[] = "DUEL_WITH_FRIEND_GENERATED_ROOM_ID";
inline constexpr char DUEL_WITH_FRIEND_LAST_ROOM_ID[] = "DUEL_WITH_FRIEND_LAST_ROOM_ID";
inline constexpr char ITEMS_VERSION[] = "ITEMS_VERSION";

// Question rotations
inline constexpr char QUESTIONS_DB_VERSION[] = "QUESTIONS_DB_VERSION";
inline constexpr char CATEGORY_DB_VERSION[] = "CATEGORY_DB_VERSION";
// One array with a cursor for each of the fifteen levels, indexed by level.
// BEST_QUESTIONS_ARRAY_INDICES has the same layout.
inline constexpr char ALL_QUESTIONS_ARRAY_INDICES[] = "ALL_QUESTIONS_ARRAY_INDICES";
inline constexpr char BEST_QUESTIONS_ARRAY_INDICES[] = "BEST_QUESTIONS_ARRAY_INDICES";
// Also used for any group number other than 2 and 3.
inline constexpr char NEW_QUESTIONS_SHOW_DIFFICULTY_1[] = "NEW_QUESTIONS_SHOW_DIFFICULTY_1";
inline constexpr char NEW_QUESTIONS_SHOW_DIFFICULTY_2[] = "NEW_QUESTIONS_SHOW_DIFFICULTY_2";
inline constexpr char NEW_QUESTIONS_SHOW_DIFFICULTY_3[] = "NEW_QUESTIONS_SHOW_DIFFICULTY_3";
inline constexpr char NEW_EASY_QUESTIONS_COUNT[] = "NEW_EASY_QUESTIONS_COUNT";
inline constexpr char KIDS_QUESTIONS_RANDOM_ARRAY[] = "KIDS_QUESTIONS_RANDOM_ARRAY";
// The position in KIDS_QUESTIONS_RANDOM_ARRAY, stored apart from it, so that moving on does not
// rewrite the order.
inline constexpr char KIDS_QUESTIONS_INDEX[] = "KIDS_QUESTIONS_INDEX";

} // namespace PrefsOptions
