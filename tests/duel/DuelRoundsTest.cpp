/*
 * Plays whole duels through the game's screens and compares what the player sees with what the two
 * sides send each other. A test meets a peer as master or guest, or waits for a bot, then raises
 * the peer's events through rooms.peerRaises and reads this side's own from rooms.peerEvents. The
 * master sends the question as event 1; replies are event 2 for a right answer, 3 for a wrong one
 * and 4 for a time-out. Time moves with the wait calls, so their order and length decide which
 * round an event falls into. The HostilePeer tests send malformed or untimely data and expect the
 * duel to keep its state and still finish.
 */
#include "duel/OnlineGameManager.h"
#include "foundation/LanguageManager.h"
#include "platform/Strings.h"
#include "platform/engine/Random.h"
#include "quiz/Parser.h"
#include "shell/PlayServiceManager.h"
#include "tests/duel/Duel.h"
#include "tests/support/FakeWeb.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The English questions of a level, from both banks that a duel draws from.
std::vector<std::string> englishQuestionsOfLevel(int level) {
    std::vector<std::string> texts;
    // A bank left out here would make the check on the master's first question fail whenever the
    // duel drew from that bank.
    for (const char* bank : {"main_en", "best_en"})
        for (const Parser::Question& question : Parser::getQuestionsArray(bank))
            if (question.d == level)
                texts.push_back(question.q);
    return texts;
}

TEST(DuelRounds, ABotPlaysAWholeDuelWithSomeoneWhomNobodyJoins) {
    Duel game;
    // The two waits bracket the bot's arrival: nobody is there after 6.9 seconds, and an opponent
    // is there after about 16.1.
    game.tap("duel_menu.play").wait(6.9);
    EXPECT_FALSE(game.isShown("duel.opponent"));
    game.wait(9.2);
    EXPECT_TRUE(game.isShown("duel.opponent"));
    EXPECT_TRUE(game.rooms.isRoomClosed);
    EXPECT_TRUE(game.device.screenKeptAwake);

    // An immediate right answer is worth 15 points, so ten rounds give the 150 that the result and
    // the online score are compared with.
    for (int round = 1; round <= 10; ++round) {
        game.waitForAnswers();
        EXPECT_THAT(game.dump().clipped, IsEmpty());
        game.answer(true);
    }
    game.waitFor("duel_win.exit");
    // The bot's play is drawn at random, so its half of the expected text is read from the
    // manager; the player's 150 is the fixed half.
    const int botTotal = OnlineGameManager::Instance->getOpponentScore();
    EXPECT_GT(botTotal, 0);
    EXPECT_EQ(game.text("duel_win.score"), "150 : " + std::to_string(botTotal));
    EXPECT_FALSE(game.rooms.isInRoom());
    EXPECT_FALSE(game.device.screenKeptAwake);
    EXPECT_EQ(game.analytics.named("multiplayer_new_game_bot").size(), 1);

    game.tap("duel_win.exit").waitFor("duel_menu.play");
    EXPECT_EQ(game.text("duel_menu.stats.ltr.correct"), "10");
    EXPECT_EQ(game.text("duel_menu.stats.rate.percent"), "100%");
    // The win adds one to the duel score, whereas the online score grows by the points of the
    // duel.
    EXPECT_EQ(PlayServiceManager::Instance->getDuelScore(), 1);
    EXPECT_EQ(PlayServiceManager::Instance->getScoreOnline(), 150);
}

TEST(DuelRounds, TheMasterSendsWhatItShowsAndScoresTheSecondsLeft) {
    Duel game;
    game.meetAsMaster().wait(1);
    EXPECT_EQ(game.text("duel.ready"), "Get ready!\nRound 1");
    game.waitForAnswers();
    const Rooms::Event question = game.rooms.peerEvents.at(0);
    EXPECT_EQ(question.code, 1);
    EXPECT_EQ(question.text("question"), game.text("duel.question"));
    // The round is counted only after its question is drawn, so the first is one of the easiest.
    EXPECT_THAT(englishQuestionsOfLevel(1), Contains(question.text("question").value()));
    // The event counts its answers from a1 to a4, the controls from 0 to 3. The index sent with
    // the question follows the controls, which is why it can be appended to a control's name
    // below.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(question.text("a" + std::to_string(i + 1)),
                  game.dump().controls.at("duel.answer." + std::to_string(i)));

    const std::string correct = question.text("index").value();
    // The peer replies before the player has answered. Its icon must stay hidden until then,
    // because it would give the right answer away. The index travels as text in a question but as
    // a number in a reply, hence the conversion.
    game.rooms.peerRaises({2, {{"answer", std::stoi(correct)}, {"score", 12}}});
    game.wait(8.5);
    EXPECT_THAT(game.icons(), IsEmpty());
    // After 8.5 of the 15 seconds 6.5 are left, shown as 7, and that 7 is also the score sent for
    // a right answer.
    EXPECT_EQ(game.text("duel.timer.seconds"), "7");
    game.tap("duel.answer." + correct).wait(3);
    // The reply is not sent with the tap: after three seconds the question is still the one event
    // sent, and after four the reply has followed.
    EXPECT_EQ(game.rooms.peerEvents.size(), 1);
    game.wait(1);
    EXPECT_EQ(game.rooms.peerEvents.at(1).code, 2);
    EXPECT_EQ(game.rooms.peerEvents.at(1).content,
              (Rooms::Event::Content{{"answer", std::stoi(correct)}, {"score", 7}}));
    EXPECT_THAT(game.icons(), ElementsAre(correct + ".player", correct + ".opponent"));
    // The answers are revealed before the points are added. The totals change and the icons go on
    // the way into the next round, two seconds later.
    EXPECT_EQ(game.text("duel.player.score"), "0");

    game.wait(2);
    EXPECT_EQ(game.text("duel.player.score"), "7");
    EXPECT_EQ(game.text("duel.opponent.score"), "12");
    EXPECT_EQ(game.text("duel.ready"), "Get ready!\nRound 2");
    EXPECT_THAT(game.icons(), IsEmpty());
}

TEST(DuelRounds, AGuestPlaysTheMastersQuestionWhetherItComesLateOrEarly) {
    Duel game;
    // The master's question arrives eight seconds after the meeting; a guest has no question of
    // its own to show and must wait for it.
    game.meetAsGuest().wait(8);
    game.rooms.peerRaises(Duel::question("Late?"));
    game.waitForAnswers();
    EXPECT_EQ(game.text("duel.question"), "Late?");
    EXPECT_EQ(game.dump().controls.at("duel.answer.3"), "Four");
    game.tap("duel.answer.1").wait(4);
    EXPECT_EQ(game.rooms.peerEvents.back().code, 3);

    // The reply that settles round 1, the question of round 2 and the reply to it arrive together,
    // before the guest has started round 2. The last two must be kept until their round comes, or
    // that round would have no question.
    game.rooms.peerRaises({2, {{"answer", 2}, {"score", 5}}});
    game.rooms.peerRaises(Duel::question("Early?"));
    game.rooms.peerRaises({2, {{"answer", 2}, {"score", 6}}});
    game.waitForAnswers();
    EXPECT_TRUE(game.isShown("duel.question"));
    EXPECT_EQ(game.text("duel.question"), "Early?");
    game.tap("duel.answer.2").wait(6);
    // The player was wrong in round 1 and right at once in round 2, 0 + 15; the opponent's replies
    // add up to 5 + 6.
    EXPECT_EQ(OnlineGameManager::Instance->getScore(), "15 : 11");
    EXPECT_EQ(game.text("duel.ready"), "Get ready!\nRound 3");
}

TEST(DuelRounds, ATimeOutShowsNoIconNotEvenAnEarlierOne) {
    Duel game;
    // The first round leaves an icon behind, so the check for none after the time-out also shows
    // that it was cleared.
    game.meetAsMaster().playRound(true, 9).waitForAnswers();
    game.rooms.peerRaises({4, {{"score", 0}}});
    // The sounds of round 1 would otherwise stand before those that ElementsAre compares one by
    // one and in order.
    game.audio.effects.clear();
    // Just past the 15 seconds of a round, so the player's own time-out is sent as well.
    game.wait(15.6);

    EXPECT_THAT(game.audio.effects, ElementsAre("time_out", "time_tick", "time_tick", "time_tick", "time_tick"));
    EXPECT_EQ(game.rooms.peerEvents.back().code, 4);
    EXPECT_FALSE(game.canTap("duel.answer.0"));
    EXPECT_THAT(game.icons(), IsEmpty());
    // The count of wrong answers was never written, because a time-out does not add to it.
    EXPECT_EQ(game.stored("DUEL_GAMES_WRONG"), "");
    // The duel must go on to another round after both sides ran out of time.
    game.waitForAnswers();
}

TEST(DuelRounds, EqualTotalsLeadToSuddenDeathUntilTheyDiffer) {
    Duel game;
    // Ten rounds at 15 points for both sides end at 150 to 150.
    game.meetAsMaster().playRounds(10, true, 15).wait(2.5);
    EXPECT_EQ(game.text("duel.ready"), "A tie!\nSudden death");
    // The first extra round brings neither side a point, so the tie stands and another follows.
    // There the opponent's single point decides it, 150 to 151.
    game.playRound(false, 0).playRound(false, 1).waitFor("duel_lose.exit", 3);

    EXPECT_EQ(game.text("duel_lose.score"), "150 : 151");
    EXPECT_EQ(game.audio.effects.back(), "lose");
    EXPECT_EQ(game.record(), "0:1");
}

TEST(DuelRounds, ArabicTravelsUnshapedAndFitsTheScreen) {
    Duel game({.stored = {{"language", "Arabic"}}});
    game.meetAsMaster().waitForAnswers();
    const Rooms::Event question = game.rooms.peerEvents.at(0);
    // The label holds the text prepared for drawing from right to left. The event must carry the
    // text as it was before that, since the receiver prepares it for its own screen.
    EXPECT_NE(question.text("question"), game.text("duel.question"));
    // For an answer control the dump gives the text as sent; the drawing is done by its rtl_text
    // label.
    EXPECT_EQ(question.text("a1"), game.dump().controls.at("duel.answer.0"));
    EXPECT_TRUE(game.isShown("duel.answer.0.rtl_text"));
    EXPECT_THAT(game.dump().clipped, IsEmpty());
}

TEST(DuelRounds, InArabicTheResultShowsThePlayersTotalOnThePlayersSide) {
    Duel game({.stored = {{"language", "Arabic"}}});
    // Ten rounds at 15 points against 5 make 150 to 50.
    game.meetAsMaster().playRounds(10, true, 5).waitFor("duel_win.exit", 3);
    const Text score = Scene::get().text("duel_win.score");
    // The reversed comparison below has a meaning only for a label drawn from right to left, so
    // the test stops here otherwise. Read from the left, the screen then shows 50 first and the
    // player's 150 on the right.
    ASSERT_TRUE(score.rightToLeft());
    // A right-to-left label draws each character to the left of the one before.
    EXPECT_EQ(Strings::reversed(score.text()), "50 : 150");
}

TEST(HostilePeer, NamesAreNotMarkupAndBadAvatarsAreTheDefault) {
    FakeWeb web;
    // Names the hosts from which an avatar may be fetched; the address used below lies on the
    // listed one.
    Duel game({.deployment = {{"avatars", Json::object({{"hosts", Json::array({"example.com"})}})}}});
    const Image avatar = Scene::get().image("duel.opponent.avatar");
    game.meetAsMaster("<size=900>Nora", {{"avatar", "https://example.com/nora=s96"}});
    EXPECT_EQ(game.text("duel.opponent.name"), "<size=900>Nora");
    // The part of the address from the equals sign on is cut off before the request.
    EXPECT_EQ(web.requests.at(0).url, "https://example.com/nora");
    // The request succeeds but its body cannot be read as an image, which must leave the default
    // avatar in place.
    web.answer("not a picture");
    game.wait(1);
    EXPECT_EQ(avatar.sprite(), Sprite::named("avatars/default"));

    // A peer who leaves hands the player the win, and leaving that screen makes a second meeting
    // possible within the same game.
    game.rooms.peerLeaves();
    game.tap("duel_win.exit");
    // An empty name is replaced by one that starts with "player". The address of the player's own
    // avatar must lead to the same sprite that the player has.
    game.meetAsGuest("", {{"avatar", PlayServiceManager::Instance->GetAvatarURL()}}).wait(1);
    EXPECT_TRUE(game.text("duel.opponent.name").starts_with("player"));
    EXPECT_EQ(avatar.sprite(), Scene::get().image("duel.player.avatar").sprite());
    // Without this check the comparison above would also hold if both sides had merely fallen back
    // to the default.
    EXPECT_NE(avatar.sprite(), Sprite::named("avatars/default"));
}

TEST(HostilePeer, TheLongestNameAndTextsEndInAnEllipsisInsideTheirPlaces) {
    // Names as long as the rooms service passes on, and texts as long as the game takes, in wide letters.
    const auto repeated = [](const std::string& piece, std::size_t bytes) {
        std::string text;
        // Adds whole pieces only, so no letter of several bytes is ever cut. The result may fall
        // short of the limit: "Wolfram " has 8 bytes, and 62 of them make 496 of 500.
        while (text.size() + piece.size() <= bytes)
            text += piece;
        return text;
    };
    const std::string latin = repeated("W", 500);
    const std::string words = repeated("Wolfram ", 500);
    const std::string arabic = repeated("\u0645\u062d\u0645\u062f ", 500 * 2);
    // A Korean letter takes three bytes in UTF-8, so 1500 bytes hold 500 letters. The names are
    // measured in bytes too: 256 bytes are 128 Arabic letters.
    const std::string korean = repeated("\ud55c", 500 * 3);
    const std::pair<const char*, std::string> languages[] = {
        {"English", latin.substr(0, 256)}, {"Arabic", repeated("\u0645", 256)}, {"Korean", words.substr(0, 256)}};

    for (const auto& [language, name] : languages) {
        Duel game({.stored = {{"language", language}}});
        game.meetAsGuest(name).rooms.peerRaises(
            {1, {{"question", korean}, {"a1", latin}, {"a2", words}, {"a3", "Three"}, {"a4", arabic}, {"index", "2"}}});
        game.waitForAnswers().wait(0.5);
        const Driver::Dump seen = game.dump();
        EXPECT_THAT(seen.clipped, IsEmpty()) << language;
        // Arabic answers are drawn by a separate label, so the checks must look at the one in use.
        const std::string answer = LanguageManager::Instance->IsArabian() ? ".rtl_text" : ".text";
        for (const std::string& label :
             std::vector<std::string>{"duel.opponent.name", "duel.question", "duel.answer.0" + answer,
                                      "duel.answer.1" + answer, "duel.answer.3" + answer})
            EXPECT_TRUE(seen.texts.at(label).ends_with("\u2026")) << language << " " << label;
        // The one short answer shows that a text which fits is not cut.
        EXPECT_EQ(seen.texts.at("duel.answer.2" + answer), LanguageManager::Instance->FixArabianIfNeed("Three"));
    }
}

TEST(HostilePeer, EventsOutOfTurnAreDroppedAndAReachableTotalReplacesTheOld) {
    Duel game;
    const Rooms::Event answer{2, {{"answer", 0}, {"score", 10}}};
    // This answer comes before the round is open for answers.
    game.meetAsMaster().rooms.peerRaises(answer);
    game.waitForAnswers();
    // The master goes by the question it drew itself; the one that the peer sends below must not
    // replace it.
    const std::string asked = game.text("duel.question");
    game.rooms.peerRaises(Duel::question("Mine instead?"));
    game.rooms.peerRaises({2, {{"answer", 9}, {"score", 10}}});
    // A single round gives at most 15, so no play could bring 16 in round 1.
    game.rooms.peerRaises({2, {{"answer", 0}, {"score", 16}}});
    game.rooms.peerRaises({5, {{"emoticon", 1}}});
    game.rooms.peerRaises(answer);
    game.rooms.peerRaises(answer);
    game.answer(false);

    EXPECT_EQ(game.text("duel.question"), asked);
    // One answer of 10 counted out of the events raised above; had a repeated one counted too, the
    // total would be 20.
    EXPECT_EQ(OnlineGameManager::Instance->getOpponentScore(), 10);
    EXPECT_EQ(game.log.count("GameClient: dropped"), 5);
    EXPECT_EQ(game.log.count("no play could score it"), 1);

    game.playRound(false, 16);
    // The 16 is not added to the 10, which would give 26. More than one round's points are taken
    // as a whole total, and two rounds can reach 16.
    EXPECT_EQ(OnlineGameManager::Instance->getOpponentScore(), 16);
}

TEST(HostilePeer, AStreamOfNonsenseStillEndsInOneResult) {
    // Event values are numbers or text, so both kinds are mixed here: limits, near misses, broken
    // markup, invalid UTF-8 and a very long string.
    const std::vector<std::variant<std::int32_t, std::string>> values{
        0, 1, 3, 4, -1, 15, INT32_MAX, INT32_MIN, "0", "3", "", "<color=#", "{0}\n\xff\u202e", std::string(15000, 'W')};
    // The upper end of the range is exclusive, otherwise the index could run past the last value.
    const auto any = [&] { return values[Random::range(0, static_cast<int>(values.size()))]; };

    // Both roles are needed: a master draws its own questions, while a guest depends on what the
    // peer sends.
    for (const bool isMaster : {true, false}) {
        Duel game;
        const Rooms::Properties properties{{"avatar", "file:///etc/passwd"}, {"score_duel", "NaN"}};
        const std::string name = "\n<b>{0}" + std::string(240, 'W');
        isMaster ? game.meetAsMaster(name, properties) : game.meetAsGuest(name, properties);

        game.waitUntil(
            [&] {
                if (!game.rooms.isInRoom())
                    return true;
                // Starts from a well-formed question and replaces about half of the listed keys,
                // so some events pass the first checks and reach the later ones.
                Rooms::Event event = Duel::question("Why?");
                event.code = static_cast<std::uint8_t>(Random::range(0, 7));
                for (const char* key : {"question", "a1", "a4", "index", "answer", "score"})
                    if (Random::range(0, 2) == 0)
                        event.content[key] = any();
                game.rooms.peerRaises(event);
                // The player answers whenever possible, so rounds end by answers and not just by
                // time-outs.
                if (game.canTap("duel.answer.0"))
                    game.Driver::tap("duel.answer.0");
                return false;
            },
            400);
        // Nonsense must not cut the duel short: ten rounds are the least, and sudden death may add
        // more.
        EXPECT_GE(OnlineGameManager::Instance->getCurrentLevel(), 10);
        // Each pass has a fresh game, so exactly one win or one loss may have been counted.
        EXPECT_THAT(game.record(), testing::AnyOf("1:0", "0:1"));
        game.wait(1).back();
        game.waitFor("duel_menu.play");
    }
}

} // namespace
