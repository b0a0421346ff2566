#pragma once

/// Stored by value.
enum class GAME_DIFFICULTY { Easy, Middle, Adaptive, Hard, Kids };
