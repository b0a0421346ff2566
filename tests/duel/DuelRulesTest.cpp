/*
 * Checks the rules of a duel without starting a game: the bot's pace and chances, the levels of
 * the questions, the format of the events, the scores an opponent can have and the room codes.
 * Random results are judged by their limits: spanOf draws many values and returns the least and
 * the greatest, which are compared with the ends of the expected range. The other tests run tables
 * of good and bad input through the code and print the case that failed.
 */
#include "duel/DuelRules.h"
#include "duel/Bot.h"
#include "duel/DuelProtocol.h"
#include "duel/OnlineQuestionManager.h"
#include "duel/PrivateRoomManager.h"
#include "platform/Regex.h"
#include "platform/engine/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

/// The least and the greatest of many draws.
std::pair<float, float> spanOf(const std::function<float()>& draw) {
    // A fixed seed gives the same draws on each run, so the tolerances below cannot fail by
    // chance. Many draws are needed for the extremes to come close to the ends of the range.
    Random::seed(1);
    std::vector<float> values(20000);
    std::ranges::generate(values, draw);
    return {std::ranges::min(values), std::ranges::max(values)};
}

TEST(Bot, TakesLongerInLaterRounds) {
    // Rounds 4 and 5 share one range. In round 6 difficulty 3 needs 0.8 of the time of difficulty
    // 0: 2.7 and 8.8 seconds become 2.16 and 7.04.
    const struct {
        int difficulty, round;
        float least, most;
    } cases[] = {{0, 3, 1.5, 4.4}, {2, 4, 1.8, 6.6}, {2, 5, 1.8, 6.6}, {0, 6, 2.7, 8.8}, {3, 6, 2.16, 7.04}};
    for (const auto& c : cases) {
        const auto [least, most] = spanOf([&] { return Bot("", {}, c.difficulty).GetAnswerBotTime(c.round); });
        EXPECT_NEAR(least, c.least, 0.08) << c.difficulty << " in round " << c.round;
        EXPECT_NEAR(most, c.most, 0.08) << c.difficulty << " in round " << c.round;
    }
}

TEST(Bot, KeepsTheDuelClose) {
    // Leads of 20 and -20 give difficulty 2 the same chance in round 6; the cases with 21 and -21
    // lie just past them. Where least and most are equal, the chance is a fixed value and not
    // drawn.
    const struct {
        int difficulty, round, playerLead;
        float least, most;
    } cases[] = {{4, 3, 0, 0.95, 0.95}, {0, 3, 50, 0.65, 0.75}, {1, 5, 50, 0.45, 0.55},
                 {2, 6, 20, 0.6, 0.7},  {3, 6, 21, 0.8, 0.9},   {2, 6, -20, 0.6, 0.7},
                 {2, 7, -21, 0.5, 0.6}, {4, 8, 0, 0.6, 0.7},    {0, 8, -21, 0.3, 0.3}};
    for (const auto& c : cases) {
        // The bot's total stays at 60 and the player's moves around it, so a lead of -21 means 39
        // to 60.
        const auto [least, most] =
            spanOf([&] { return Bot("", {}, c.difficulty).drawChance(c.round, 60 + c.playerLead, 60); });
        EXPECT_NEAR(least, c.least, 0.002) << c.difficulty << " in round " << c.round << ", lead " << c.playerLead;
        EXPECT_NEAR(most, c.most, 0.002) << c.difficulty << " in round " << c.round << ", lead " << c.playerLead;
    }
}

TEST(Bot, IsNamedByTwoWordsAndANumberEvenWithoutPictures) {
    // The name is two capitalised words run together and a number from 10 to 99. It must come out
    // whole although the list of pictures is empty.
    EXPECT_TRUE(Regex("^([A-Z][a-z]+){2}[1-9][0-9]$").isMatch(Bot::invent(0, {}).GetName()));
}

TEST(DuelLevels, RiseByAboutOneAndAHalfARound) {
    // The first number is the count of rounds already played: 9 stands for the tenth round and 12
    // for one in sudden death, where the levels go on rising. Before the first round the range is
    // level 1 alone.
    for (const auto& [played, low, high] : {std::array{0, 1, 1}, {1, 2, 3}, {2, 3, 4}, {9, 14, 15}, {12, 18, 19}}) {
        const auto span = spanOf([&] { return static_cast<float>(OnlineQuestionManager::getRandLevel(played)); });
        EXPECT_EQ(span, std::pair(static_cast<float>(low), static_cast<float>(high))) << played;
    }
}

TEST(DuelProtocol, RefusesWhatBreaksTheFormat) {
    const DuelQuestion question{"Which?", "a", "b", "c", "d", "3"};
    // Writing and reading must be exact opposites. This also proves that the question is valid, so
    // each refusal below comes from the single change made.
    EXPECT_EQ(DuelProtocol::readQuestion(DuelProtocol::write(question)), question);
    // An index past the last answer, and numbers where text is required.
    for (const Rooms::Event::Content::value_type& change :
         Rooms::Event::Content{{"index", "4"}, {"a2", 7}, {"question", 0}}) {
        Rooms::Event event = DuelProtocol::write(question);
        event.content[change.first] = change.second;
        EXPECT_FALSE(DuelProtocol::readQuestion(event)) << change.first;
    }
    // The index must be one plain digit from 0 to 3. A lenient conversion would read both "01" and
    // " 1" as 1.
    for (const char* index : {"", "-1", "01", " 1", "x"})
        EXPECT_FALSE(DuelProtocol::readQuestion(DuelProtocol::write({"Which?", "a", "b", "c", "d", index}))) << index;

    // Each reply has a single fault: a missing field, an answer outside 0 to 3, a negative score,
    // or text in place of a number. A time-out carries no answer, but its score must still be a
    // number.
    const Rooms::Event replies[] = {{2, {{"score", 5}}},
                                    {2, {{"answer", 1}}},
                                    {2, {{"answer", 4}, {"score", 5}}},
                                    {3, {{"answer", -1}, {"score", 0}}},
                                    {2, {{"answer", "1"}, {"score", 5}}},
                                    {2, {{"answer", 1}, {"score", -5}}},
                                    {4, {{"score", "0"}}}};
    // The loop takes references, so the address minus the start of the array gives the position
    // printed on failure.
    for (const Rooms::Event& reply : replies)
        EXPECT_FALSE(DuelProtocol::readReply(reply)) << &reply - replies;
}

TEST(DuelRules, AnOpponentsScoreMustBeOneThatPlayCouldGive) {
    struct Case {
        int total, score;
        bool isCorrect;
        int round;
        bool reachable;
    };
    // A round gives at most 15 and a wrong answer nothing. So 135 + 15 fits round 10, 150 + 1 does
    // not, and round 11 allows 165. A score of 30 in round 2 passes as the total of two rounds.
    // The last case must be refused although its sum does not fit into 32 bits.
    const Case cases[] = {
        {0, 15, true, 1, true},    {0, 0, true, 1, true},           {0, 0, false, 1, true},
        {0, 1, false, 1, false},   {135, 15, true, 10, true},       {150, 1, true, 10, false},
        {150, 15, true, 11, true}, {0, 16, true, 1, false},         {0, 30, true, 2, true},
        {0, 31, true, 2, false},   {0, INT32_MAX, true, 10, false}, {INT32_MAX - 3, 15, true, 12, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DuelRules::isReachable(c.total, c.score, c.isCorrect, c.round), c.reachable)
            << c.total << " + " << c.score << (c.isCorrect ? " right" : " wrong") << " in round " << c.round;
}

TEST(RoomCodes, AreSixCapitalsOrDigits) {
    // The length is counted in characters, not bytes: the last code has six characters in seven
    // bytes. The message names the first bad character, whole.
    const std::pair<const char*, const char*> cases[] = {{"AB12CD", ""},
                                                         {"AB12C", "Room ID must be 6 characters long"},
                                                         {"AB12CDE", "Room ID must be 6 characters long"},
                                                         {"abc123", "Invalid character in Room ID: a"},
                                                         {"AB12Ж!", "Invalid character in Room ID: Ж"}};
    for (const auto& [code, expected] : cases) {
        // Starts with old text to show that a valid code empties the message.
        std::string message = "stale";
        EXPECT_EQ(PrivateRoomManager::IsValidRoomId(code, message), *expected == '\0') << code;
        EXPECT_EQ(message, expected);
    }
}

TEST(RoomCodes, DifferForPlayersWhoStartAlike) {
    std::set<std::string> codes;
    for (int player = 0; player < 10; ++player) {
        // The same seed before each code makes the generator repeat itself, so the codes can
        // differ only through something besides it.
        Random::seed(1);
        codes.insert(PrivateRoomManager::GenerateRoomId());
    }
    EXPECT_EQ(codes.size(), 10);
}

} // namespace
