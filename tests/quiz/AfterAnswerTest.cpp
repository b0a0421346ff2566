/*
 * Checks the dialog that comes up after an answer: its countdown, the reactions, the paid
 * explanation and the report of a faulty question. The first tests need nothing but game time.
 * Those built on AfterAnswerOnline send requests through a real client to a test server, so they
 * run frames until a reply has had its effect instead of waiting a set time. Gems are compared
 * before and after, since an explanation may cost one only if its text reaches the player.
 */
#include "foundation/PrefsOptions.h"
#include "platform/Strings.h"
#include "platform/Url.h"
#include "platform/desktop/HttpClient.h"
#include "platform/engine/Bus.h"
#include "progression/CurrencyManager.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "quiz/Parser.h"
#include "tests/support/Game.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Pump.h"

#include <algorithm>

namespace {

const std::string completions = "/v1/completions";
const std::string accessKey = "key-7f3a9";
// The player must see this as "It is <b>so</b>. Truly so.": the bold tags stay, the other tags and
// the leading line break go, and the last sentence is dropped because it has no end.
const std::string goodReply = R"({"id":1,"choices":[{"text":"\n<br>It is <b>so</b>. <i>Truly</i> so. And cut"}]})";

int gems() {
    return CurrencyManager::Instance->gemsCount;
}

// Needs a question on screen. On return, half a second of the dialog's time has already passed, to
// which any further wait of the caller adds.
Game& answerRightAndStop(Game& game) {
    return game.tap(game.correctAnswer()).waitFor("after_answer.continue").wait(0.5);
}

/// The real client, which gives up on a silent server sooner than the game would have it.
class ImpatientWeb : public desktop::HttpClient {
public:
    // Changes the time limit only while the flag is set and otherwise passes the request on as it
    // came, so the same client serves for quick replies and for a server that stays silent.
    RequestId send(Request request, Callback done) override {
        if (impatient)
            request.timeoutSeconds = 0.05;
        return HttpClient::send(std::move(request), std::move(done));
    }

    bool impatient = false;
};

class AfterAnswerOnline : public testing::Test {
protected:
    // The address for explanations is a parameter so that a test can give a bad one; reports go to
    // the test server in any case.
    GameSetup withService(const std::string& address) const {
        return {.remote = {{"explanation_dialog", true}, {"explanation_config", accessKey}},
                .deployment = {{"completion", Json::object({{"url", address}})},
                               {"forms", Json::object({{"bug_report", server.url("/report")}})}}};
    }

    // Replies arrive in real time, not in game time, so each look at the condition first runs one
    // more frame. The result tells whether the condition was met, and the tests assert it.
    static bool playUntil(Game& game, const std::function<bool()>& condition) {
        return pumpUntil([&] {
            game.frame();
            return condition();
        });
    }

    // The puzzles are worked from left to right with ":" as division: 6:2(1+2) is 3 times 3, so 9.
    // For a puzzle that is not in the table at() throws, which fails the test.
    static std::string solutionOf(Game& game) {
        const std::map<std::string, std::string> solutions{
            {"8:4(1+1)=", "4"}, {"6:2(1+2)=", "9"}, {"(2+2)8:2=", "16"}, {"8:4+2*2:(2+2)=", "3"}};
        return solutions.at(game.text("bug_report.puzzle"));
    }

    // Expects the report dialog to be open already. It checks nothing itself, so it also serves
    // for input that must be refused.
    static void report(Game& game, const std::string& comment, const std::string& result) {
        game.tap("bug_report.comment").type(comment);
        game.tap("bug_report.result").type(result);
        game.tap("bug_report.send");
    }

    // Both belong to the fixture and so outlive the Game, which is a local of the test body.
    HttpServer server;
    ImpatientWeb web;
};

} // namespace

TEST(AfterAnswer, ContinuesByItselfSilentlyAfterFourSecondsEachTime) {
    Game game;
    // Continued by hand after 2.5 seconds. The next dialog must get its full four seconds, not
    // what this one had left.
    answerRightAndStop(game.startClassic()).wait(2).tap("after_answer.continue");
    EXPECT_EQ(game.audio.effects.back(), "click");
    EXPECT_FALSE(game.canTap("after_answer.continue"));

    game.waitForQuestion();
    const std::string correct = game.text(game.correctAnswer() + ".text");
    game.tap(game.wrongAnswer()).waitFor("after_answer.continue");
    EXPECT_EQ(game.text("after_answer.correct"), correct);
    // Cleared so that a click found below could only come from the dialog continuing by itself.
    game.audio.effects.clear();
    EXPECT_TRUE(game.wait(3.8).canTap("after_answer.continue"));
    EXPECT_FALSE(game.wait(0.3).canTap("after_answer.continue"));
    EXPECT_EQ(std::ranges::count(game.audio.effects, "click"), 0);
    game.waitFor(game.correctAnswer());
    // Play starts at level 1: the right answer led to level 2, and the miss left it there.
    EXPECT_EQ(GameManager::Instance->current_lvl, 2);
}

TEST(AfterAnswer, RemoteSettingsDecideWhenItComesUp) {
    // The values 1, 2 and 3 suppress the dialog after right answers, after both kinds and after
    // neither; with gems switched off it stays away too. The checks wait 3.2 seconds, less than
    // the four after which it would have closed by itself.
    const struct {
        Json::Member setting;
        bool afterCorrect, afterWrong;
    } rows[] = {{{"disable_after_answer_dialog", 1}, false, true},
                {{"disable_after_answer_dialog", 2}, false, false},
                {{"disable_after_answer_dialog", 3}, true, true},
                {{"enable_gems_inapp_update", false}, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setting.first + " " + row.setting.second.dump());
        Game game({.remote = {row.setting}});
        game.startClassic();
        EXPECT_EQ(game.tap(game.correctAnswer()).wait(3.2).isShown("after_answer"), row.afterCorrect);
        game.waitForQuestion();
        EXPECT_EQ(game.tap(game.wrongAnswer()).wait(3.2).isShown("after_answer"), row.afterWrong);
    }
}

TEST(AfterAnswer, WaitsForThePlayerOnceSomethingHasOpenedOverIt) {
    Game game({.remote = {{"explanation_dialog", true}}});
    game.startClassic();
    // With no gems left the explain button opens the gems shop, which makes it the third detour.
    CurrencyManager::Instance->UseGems(gems());
    const std::pair<const char*, const char*> detours[] = {{"game.ladder", "money_tree.close"},
                                                           {"after_answer.report", "bug_report.close"},
                                                           {"after_answer.explain", "gems_shop.close"}};
    for (const auto& [there, back] : detours) {
        // Six seconds are more than a full countdown, so one that was merely paused, or begun
        // again on return, would have moved the game on.
        answerRightAndStop(game).tap(there).tap(back).wait(6);
        EXPECT_TRUE(game.canTap("after_answer.continue")) << there;
        EXPECT_EQ(Scene::get().image("after_answer.continue.countdown").fillAmount(), 0) << there;
        game.waitForQuestion();
    }
    EXPECT_EQ(GameManager::Instance->current_lvl, 4);
}

// One reaction takes both reaction buttons out of use. The explain button cannot be tapped either,
// because the remote setting is off.
TEST(AfterAnswer, TakesOneReactionAQuestionAndExplainsOnlyWhenSwitchedOn) {
    Game game({.remote = {{"explanation_dialog", false}}});
    game.startClassic();
    for (const char* reaction : {"after_answer.like", "after_answer.dislike"}) {
        answerRightAndStop(game).tap(reaction).wait(0.5);
        for (const char* button : {"after_answer.like", "after_answer.dislike", "after_answer.explain"})
            EXPECT_FALSE(game.canTap(button)) << button;
        game.waitForQuestion();
    }
}

TEST(AfterAnswer, ItsCountdownDoesNotOutliveTheGame) {
    Game game;
    answerRightAndStop(game.startClassic());
    // The game is left while the countdown runs. Ten seconds later no right answer may have been
    // counted in the store, and the next game must not open with the old dialog.
    Bus::broadcast(GameEvent::GAME_EXIT);
    game.wait(10);
    EXPECT_EQ(game.stored(PrefsOptions::CORRECT_ANSWERS_COUNT), "");
    game.startClassic();
    EXPECT_FALSE(game.isShown("after_answer"));
}

TEST_F(AfterAnswerOnline, AnExplanationOfTheQuestionJustMissedCostsOneGem) {
    server.serve(completions, goodReply);
    Game game(withService(server.url()));
    game.startClassic();
    const std::string question = Parser::Instance->mQuestionText;
    const std::string correct = game.text(game.correctAnswer() + ".text");
    const std::string chosen = game.text(game.wrongAnswer() + ".text");
    const int before = gems();

    game.tap(game.wrongAnswer()).tap("after_answer.explain");
    ASSERT_TRUE(playUntil(game, [&] { return game.canTap("explanation.ok"); }));
    EXPECT_EQ(Scene::get().text("explanation.text").text(), "It is <b>so</b>. Truly so.");
    // The explanation stays open past the four seconds. Asking again shows it once more without a
    // second request or a second gem.
    game.wait(6).tap("explanation.ok").tap("after_answer.explain").waitFor("explanation.ok");
    EXPECT_EQ(gems(), before - 1);

    ASSERT_EQ(server.requests.size(), 1u);
    const HttpServer::Request& request = server.requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("authorization"), "Bearer " + accessKey);
    EXPECT_EQ(request.headers.at("content-type"), "application/json");
    const std::string prompt = Json::parse(request.body).value()["prompt"].asString();
    EXPECT_TRUE(Strings::contains(prompt, "is \"" + correct + "\". Question: \"" + question + "\"")) << prompt;
    // The chosen option is looked for behind this heading, so its mention elsewhere would not do.
    // Without the heading find gives npos and substr throws, which fails the test as well.
    EXPECT_TRUE(Strings::contains(prompt.substr(prompt.find("Incorrect answer options")), chosen)) << prompt;
    EXPECT_TRUE(Strings::contains(prompt, "\nUse only English")) << prompt;
}

TEST_F(AfterAnswerOnline, AFailedExplanationCostsNothingAndGivesNoKeyAway) {
    Game game(withService(server.url()));
    game.startClassic();
    const int before = gems();
    // Each entry arranges one failure and names what the log must say. The first two replies
    // repeat the key, which must not reach the log, and a text of bare tags counts as no choice.
    // The silent server comes last because the short time limit is not switched off again.
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[&] { server.serve(completions, "Bad key " + accessKey, 401); }, "HTTP 401\nResponse: Bad key"},
        {[&] { server.serve(completions, "<html>\xff" + accessKey); }, "Error parsing"},
        {[&] { server.serve(completions, R"({"choices":[]})"); }, "No choices"},
        {[&] { server.serve(completions, R"({"choices":[{"text":" <p></p> "}]})"); }, "No choices"},
        {[&] { server.serveRaw(completions, "rubbish\r\n\r\n"); }, "Error loading explanation"},
        {[&] { server.stall(completions), web.impatient = true; }, "timed out"},
    };
    for (const auto& [arrange, logged] : failures) {
        SCOPED_TRACE(logged);
        arrange();
        game.log.lines.clear();
        answerRightAndStop(game).tap("after_answer.explain");
        // The button goes out of use when the failure comes in, so the log and the gems are looked
        // at after that.
        ASSERT_TRUE(playUntil(game, [&] { return !game.canTap("after_answer.explain"); }));

        EXPECT_TRUE(game.log.contains(logged));
        EXPECT_FALSE(game.log.contains(accessKey));
        EXPECT_TRUE(game.wait(0.5).isShown("toast"));
        EXPECT_EQ(gems(), before);
        game.waitForQuestion();
    }
}

TEST_F(AfterAnswerOnline, TheKeyGoesNowhereWithoutASafeAddress) {
    // An empty address is refused for not being http at all, the other for lacking https. Names
    // under .invalid are reserved and lead to no real host.
    const std::pair<const char*, const char*> addresses[] = {{"", "Not an http"},
                                                             {"http://completions.invalid", "only over https"}};
    for (const auto& [address, logged] : addresses) {
        Game game(withService(address));
        game.startClassic();
        const int before = gems();
        answerRightAndStop(game).tap("after_answer.explain").wait(0.5);
        EXPECT_TRUE(game.log.contains(logged)) << address;
        EXPECT_EQ(game.text("toast.text"), "Connection error. Try again later.");
        EXPECT_EQ(gems(), before);
    }
}

TEST_F(AfterAnswerOnline, ContinuingAbandonsTheRequestAndTheNextQuestionAsksAfresh) {
    server.stall(completions);
    Game game(withService(server.url()));
    game.startClassic();
    const int before = gems();
    // The second tap comes while the first request is unanswered. Two requests in the whole test,
    // one for each question, show that it sent nothing.
    answerRightAndStop(game).tap("after_answer.explain").tap("after_answer.explain");
    ASSERT_TRUE(playUntil(game, [&] { return !server.requests.empty(); }));
    game.waitForQuestion();
    EXPECT_EQ(gems(), before);

    server.serve(completions, goodReply);
    answerRightAndStop(game).tap("after_answer.explain");
    ASSERT_TRUE(playUntil(game, [&] { return game.canTap("explanation.ok"); }));
    EXPECT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(gems(), before - 1);
    // A request given up by continuing is not a failure and must not be logged as one.
    EXPECT_FALSE(game.log.contains("Error loading explanation"));
}

TEST_F(AfterAnswerOnline, AReportNeedsFiveCharactersAndTheExactResult) {
    Game game(withService(server.url()));
    answerRightAndStop(game.startClassic());
    const auto blinks = [](const std::string& field) {
        return Scene::get().graphic(field + ".background").color().r > 0.8f;
    };
    // "ééée" is four characters but seven bytes, so a length in bytes would let it through.
    // "Typo!" has just the five that are needed. A "0" or a space before the right result must
    // fail: the text is compared, not the number.
    const struct {
        const char *comment, *beforeResult;
        bool commentFails, resultFails;
    } rows[] = {{"ééée", "", true, false}, {"Typo!", "0", false, true}, {"", " ", true, true}};
    for (const auto& row : rows) {
        game.tap("after_answer.report");
        report(game, row.comment, row.beforeResult + solutionOf(game));
        EXPECT_EQ(blinks("bug_report.comment"), row.commentFails) << row.comment;
        EXPECT_EQ(blinks("bug_report.result"), row.resultFails) << row.comment;
        game.tap("bug_report.close").wait(1);
    }
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(AfterAnswerOnline, AReportCarriesTheQuestionThatLostTheGame) {
    server.serve("/report", "Thanks");
    Game game(withService(server.url()));
    // Two misses use up the free continues, so the third ends the game. The expected texts are
    // taken before it, while the question is still on screen.
    game.startClassic().answerWrongly(2);
    const Url::Fields expected{{"entry.130215380", game.text("game.question")},
                               {"entry.954729993", game.text("game.answer.0.text")},
                               {"entry.164649381", game.text("game.answer.1.text")},
                               {"entry.757466657", game.text("game.answer.2.text")},
                               {"entry.790643405", game.text("game.answer.3.text")},
                               {"entry.1821930228", "Application Build Version: 1.0.0\nUser Message: A&B=C"}};
    game.answerWrongly().tap("end.mistake");
    report(game, "A&B=C", solutionOf(game));

    EXPECT_FALSE(game.isShown("bug_report"));
    ASSERT_TRUE(playUntil(game, [&] { return game.log.contains("Feedback successfully sent"); }));
    ASSERT_EQ(server.requests.size(), 1u);
    // The & and = in the comment would split the form into false fields if they were not escaped.
    // The whole body is compared, so the order of the fields counts too.
    EXPECT_EQ(server.requests[0].body, Url::encodeFields(expected));
}

TEST_F(AfterAnswerOnline, AReportThatFailsIsOnlyLogged) {
    Game game(withService(server.url()));
    answerRightAndStop(game.startClassic());
    // An error status, a reply that is not HTTP and silence must each end in one kind of log
    // message, with the player back at the dialog and able to continue. The stalled case is last,
    // as it leaves the client impatient.
    const std::function<void()> failures[] = {
        [&] { server.serve("/report", "No", 500); },
        [&] { server.serveRaw("/report", "rubbish\r\n\r\n"); },
        [&] { server.stall("/report"), web.impatient = true; },
    };
    for (const auto& arrange : failures) {
        arrange();
        game.log.lines.clear();
        game.tap("after_answer.report");
        report(game, "Wrong year", solutionOf(game));
        ASSERT_TRUE(playUntil(game, [&] { return game.log.contains("Failed to send feedback: "); }));
        EXPECT_FALSE(game.log.contains("successfully"));
        EXPECT_TRUE(game.canTap("after_answer.continue"));
    }
}
