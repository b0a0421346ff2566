#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Lifetime statistics and the wallet, as the saved game holds them.
struct PlayerData {
    std::int64_t TotalMoney = 0;
    int TotalQuestion = 0;
    int CorrectAnswers = 0;
    int WrongAnswers = 0;
    int GamesTotal = 0;
    int Wins = 0;
    int Last_iq = 0;
    /// The levels reached in the last five games.
    std::vector<int> Games = std::vector<int>(5);
    int Hearts = 0;
    int Gems = 0;
    bool OldPlayerGemsAdded = false;

    /// A missing field keeps its default. Nothing unless `text` is a JSON object whose fields are of the right kind.
    static std::optional<PlayerData> parse(std::string_view text);
    std::string text() const;

    bool operator==(const PlayerData&) const = default;
};
