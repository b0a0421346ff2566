#pragma once

/// Classic can be lost, NoLosing steps the ladder back instead, and Event plays an event's questions with no ladder.
enum class GAME_MODE { Classic, NoLosing, Event };

constexpr const char* nameOf(GAME_MODE mode) {
    constexpr const char* names[] = {"Classic", "NoLosing", "Event"};
    return names[static_cast<int>(mode)];
}
