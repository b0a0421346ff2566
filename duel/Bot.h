#pragma once

#include "platform/Sprite.h"

#include <string>
#include <vector>

/// The opponent of a player whom nobody joins.
class Bot {
public:
    static constexpr int difficulties = 5;

    /// `difficulty` from 0 to 4.
    Bot(std::string name, Sprite avatar, int difficulty);
    /// With a made-up name and one of `avatars`.
    static Bot invent(int difficulty, const std::vector<Sprite>& avatars);

    const std::string& GetName() const { return name; }
    const Sprite& GetAvatar() const { return avatar; }

    /// Draws the seconds it takes to answer.
    float GetAnswerBotTime(int round) const;
    /// Draws its chance of being right, which leans towards keeping the duel close.
    float drawChance(int round, int playerTotal, int botTotal) const;
    void BotAnswer(int round, int playerTotal, int botTotal) const;

private:
    std::string name;
    Sprite avatar;
    int difficulty;
};
