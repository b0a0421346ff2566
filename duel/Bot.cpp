/*
 * Makes up an opponent and plays its rounds by chance. Round, difficulty and the two totals set
 * the odds, and BotAnswer passes the outcome to GameClient, where it takes the same path as a
 * remote player's reply.
 */
#include "duel/Bot.h"

#include "duel/GameClient.h"
#include "duel/OnlineQuestionManager.h"
#include "duel/Timer.h"
#include "platform/engine/Random.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array bots_name_part1{
    "Ancient",       "Tempered",    "After",    "Lousy",     "Charming",   "Ordinary", "Desperate", "Conceited",
    "Slimy",         "Sympathetic", "Twenty",   "Polemical", "Invincible", "Cultural", "Decorous",  "Harmonic",
    "Rationalistic", "Erroneous",   "Valuable", "Staple",    "Oratorical", "Globular", "Basest",    "Purest"};
constexpr std::array bots_name_part2{"Banking", "Commentary", "License",  "Library",  "Stack",    "Purse",
                                     "Pigeon",  "Round",      "Softness", "Beat",     "Bomb",     "Upset",
                                     "Credit",  "Writ",       "Unicorn",  "Mechanic", "Grant",    "Librarian",
                                     "Admiral", "Hallway",    "Kin",      "Thing",    "Daylight", "Mess"};

constexpr std::array<float, Bot::difficulties> chanceByDifficulty{0.5f, 0.5f, 0.65f, 0.65f, 0.8f};
constexpr int lastEasyRound = 3;
constexpr int firstLateRound = 6;
constexpr int firstHardRound = 8;
constexpr int clearLead = 21;

// Relies on the integer range leaving out its upper bound, since size() itself is no valid index.
// The list must not be empty.
const auto& anyOf(const auto& list) {
    return list[static_cast<std::size_t>(Random::range(0, static_cast<int>(list.size())))];
}

} // namespace

Bot::Bot(std::string name, Sprite avatar, int difficulty)
    : name(std::move(name)), avatar(std::move(avatar)), difficulty(difficulty) {}

Bot Bot::invent(int difficulty, const std::vector<Sprite>& avatars) {
    std::string name = anyOf(bots_name_part1);
    name += anyOf(bots_name_part2);
    name += std::to_string(Random::range(10, 99));
    return {name, avatars.empty() ? Sprite() : anyOf(avatars), difficulty};
}

// Later rounds draw from longer ranges, and difficulties 3 and 4 take a fifth off. A draw of 1
// second at difficulty 3 can shrink to 1 × 0.8 × 0.9 = 0.72 and is lifted to 1.5.
float Bot::GetAnswerBotTime(int round) const {
    float seconds = round <= lastEasyRound   ? Random::range(1.f, 4.f)
                    : round < firstLateRound ? Random::range(2.f, 6.f)
                                             : Random::range(3.f, 8.f);
    if (difficulty >= 3)
        seconds *= 0.8f;
    return std::clamp(seconds * Random::range(0.9f, 1.1f), 1.5f, 12.f);
}

// At difficulty 4 in round 10, with the player 21 ahead, this is 0.8 - 0.15 + 0.2 = 0.85, give or
// take 0.05. Before round 6 the totals play no part.
float Bot::drawChance(int round, int playerTotal, int botTotal) const {
    float chance = chanceByDifficulty.at(static_cast<std::size_t>(difficulty));
    if (round <= lastEasyRound)
        chance += 0.2f;
    if (round >= firstHardRound)
        chance -= 0.15f;
    if (round >= firstLateRound) {
        if (playerTotal - botTotal >= clearLead)
            chance += 0.2f;
        else if (botTotal - playerTotal >= clearLead)
            chance -= 0.1f;
    }
    // The bounds keep the bot from being hopeless or perfect: difficulty 4 in round 1 reaches 1.0
    // and is cut to 0.95.
    return std::clamp(chance + Random::range(-0.05f, 0.05f), 0.3f, 0.95f);
}

void Bot::BotAnswer(int round, int playerTotal, int botTotal) const {
    const float chance = drawChance(round, playerTotal, botTotal);
    if (Random::value() < chance)
        GameClient::Instance->setCorrectBotAnswer(OnlineQuestionManager::Instance->correct_answer_index,
                                                  Timer::Instance->getBotTime());
    else
        GameClient::Instance->setWrongBotAnswer();
}
