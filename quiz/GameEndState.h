#pragma once

/// How the last game ended. NO_LOSE_GAME_END also stands for the end of an event game.
enum class GAME_END_STATE { PLAYER_PLAY_NOW, GAME_LOSE, GAME_SAVE_MONEY, NO_LOSE_GAME_END, GAME_WON };
