/*
 * Drives the rating dialog, the feedback form and the add-question form through a running game,
 * then looks at what came out in the fake review service, forms, browser and analytics and in the
 * stored values. The fakes are declared before the Game in each test, so they exist when it starts
 * and are destroyed after it. The dialog is usually opened by setting the session's game count,
 * while one test reaches it by playing.
 */
#include "platform/InAppReview.h"
#include "platform/MainThread.h"
#include "quiz/GameManager.h"
#include "shell/MainMenuManager.h"
#include "tests/support/FakeForms.h"
#include "tests/support/Game.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// Both steps answer through MainThread::post, so a callback does not run inside the call that was
// given it.
struct FakeReview : InAppReview {
    std::string launchError;
    std::vector<std::string> launched;

    void requestReviewFlow(Callback done) override {
        // The text "ticket" turns up again in `launched`, which shows that the result of the first
        // step is handed to the second.
        MainThread::post([done] { done({.reviewInfo = "ticket"}); });
    }
    void launchReviewFlow(const std::string& reviewInfo, Callback done) override {
        launched.push_back(reviewInfo);
        // The error is copied at launch, so a later change to launchError does not touch an answer
        // already under way.
        MainThread::post([done, error = launchError] { done({.error = error}); });
    }
};

const Json::Object withStore{{"store", Json::object({{"url", "https://store.example"}})}};

// Sets the count instead of playing so many games. Some tests ignore the answer and call it just
// to bring the dialog up.
bool asksAfterGame(int games) {
    GameManager::Instance->games_in_session = games;
    return MainMenuManager::Instance->checkRate();
}

TEST(Rating, IsAskedForOnceAfterTheSixthGameOfARun) {
    Game game;
    EXPECT_FALSE(asksAfterGame(5));
    // The refusals come before the sixth game, because once the player has been asked, a refusal
    // would prove nothing about the count.
    EXPECT_FALSE(asksAfterGame(7));
    EXPECT_TRUE(asksAfterGame(6));
    // No star is chosen yet, so there is nothing to continue with.
    EXPECT_FALSE(game.wait(1).canTap("rate.continue"));
    game.tap("rate.close");
    EXPECT_FALSE(asksAfterGame(6));

    game.restart();
    // Closing the dialog without a star puts the question off only until the next run.
    EXPECT_TRUE(asksAfterGame(6));
    // A chosen star counts even though the dialog is closed without continuing: the next run does
    // not ask.
    game.tap("rate.star.4").tap("rate.close").wait(1);

    game.restart();
    EXPECT_FALSE(asksAfterGame(6));
}

TEST(Rating, ComesUpOnTheWayOutOfAGame) {
    // The setting is JSON text inside a string, not a nested object. With zero, the first game of
    // the session is enough.
    Game game({.remote = {{"display_timing", R"({"rate_dialog_show_in_session_after":0})"}}});
    game.startClassic().walkAway().tap("end.exit").tap("rate.close").waitFor("menu.play");
    EXPECT_EQ(game.analytics.named("rate_dialog_show").size(), 1u);
}

TEST(Rating, AGoodOneGoesToTheReviewOrFailingThatToTheStore) {
    // In the second row the review is launched and fails, so there is one launch and also one
    // store page. In the third the store opens directly, without a launch.
    const struct {
        int mode;
        const char* launchError;
        std::size_t launches, storePages;
        const char* event;
    } cases[] = {{0, "", 1, 0, "in_app_review_showen"},
                 {0, "InternalError", 1, 1, "in_app_review_rating"},
                 {1, "", 0, 1, "rate_dialog_direct_store_review_opened"},
                 {2, "", 1, 0, "direct_inapp_review_showen"}};
    for (const auto& [mode, launchError, launches, storePages, event] : cases) {
        SCOPED_TRACE(event);
        FakeReview review;
        review.launchError = launchError;
        Game game({.remote = {{"review_mode", mode}}, .deployment = withStore});

        asksAfterGame(6);
        // Mode 2 goes to the review without stars to tap. In the other modes the last star tapped
        // is the one that counts, so the 3 before the 5 does no harm.
        if (mode != 2)
            game.tap("rate.star.3").tap("rate.star.5").tap("rate.continue");

        EXPECT_FALSE(game.wait(1).isShown("rate"));
        // The vector holds `launches` copies of the text: empty for 0, one "ticket" for 1.
        EXPECT_EQ(review.launched, std::vector<std::string>(launches, "ticket"));
        EXPECT_EQ(game.browser.opened.size(), storePages);
        EXPECT_EQ(game.analytics.named(event).size(), 1u);
        EXPECT_EQ(game.stored("PLAYER_RATED_APP"), "1");
    }
}

TEST(Rating, APoorOneAsksWhatWasWrong) {
    FakeForms forms;
    Game game;
    asksAfterGame(6);
    // Going down from five stars to two has to put out the lights of the stars above.
    game.tap("rate.star.5").wait(1).tap("rate.star.2").wait(1);
    EXPECT_TRUE(game.isShown("rate.star.2.lit"));
    EXPECT_FALSE(game.isShown("rate.star.3.lit"));
    // Closing the feedback leads back to the rating, where continuing works again. The message has
    // four characters but six bytes in UTF-8; it is refused, and accepted with a fifth character,
    // so bytes are not what is counted.
    game.tap("rate.continue").tap("feedback.close").tap("rate.continue").tap("feedback.message").type("Süß!");

    const Graphic field = Scene::get().graphic("feedback.message.background");
    const Color tint = field.color();
    // The second tap comes while the field is still red. The blink must return to the tint read
    // before the first tap, not to the red it finds.
    game.tap("feedback.send").wait(0.1).tap("feedback.send");
    EXPECT_EQ(field.color(), ErrorBlink::redColor);
    game.wait(1);
    EXPECT_EQ(field.color(), tint);
    EXPECT_TRUE(forms.submitted.empty());

    game.tap("feedback.message").type("!");
    game.tap("feedback.send").wait(1);
    // An ASSERT, because the lines below index the first submission and must not run without one.
    ASSERT_EQ(forms.submitted.size(), 1u);
    auto& fields = forms.submitted[0].fields;
    EXPECT_EQ(fields["entry.1126839954"], "Süß!!");
    EXPECT_EQ(fields["entry.1112856864"], "2");
    EXPECT_THAT(fields["entry.1924053798"], HasSubstr("Platform: Linux\nUser Rate: 2\n"));
    EXPECT_EQ(game.stored("PLAYER_RATE_APP_NEVER"), "1");
    EXPECT_TRUE(game.canTap("menu.play"));
}

TEST(AddQuestion, IsSentOnlyWhenComplete) {
    FakeForms forms;
    Game game;
    // Reads the colour at this moment, so it has to be called right after the refused send, before
    // the blink is over.
    const auto blinks = [](const std::string& field) {
        return Scene::get().graphic("add_question." + field + ".background").color() == ErrorBlink::redColor;
    };
    game.tap("menu.add_question").tap("add_question.question").type("Who is a thief");
    // Answer c is left out on purpose.
    for (const std::string answer : {"a", "b", "d"})
        game.tap("add_question." + answer).type(answer);

    game.tap("add_question.send");
    // The question is refused at 14 characters and accepted at 15. The question mark itself is not
    // what matters, as the next test sends a question without one.
    EXPECT_TRUE(blinks("question") && blinks("c") && !blinks("a"));
    EXPECT_TRUE(forms.submitted.empty());

    game.tap("add_question.question").type("?");
    game.tap("add_question.c").type("c");
    game.tap("add_question.send");
    ASSERT_EQ(forms.submitted.size(), 1u);
    EXPECT_THAT(forms.submitted[0].fields,
                testing::UnorderedElementsAre(std::pair("entry.485259446", "Who is a thief?"),
                                              std::pair("entry.1810497099", "a"), std::pair("entry.1538564378", "b"),
                                              std::pair("entry.1295028765", "c"), std::pair("entry.1459078590", "d")));
    EXPECT_FALSE(game.isShown("add_question"));
    EXPECT_EQ(Scene::get().inputField("add_question.question").text(), "");
}

TEST(AddQuestion, LongTextIsCutBetweenCharacters) {
    FakeForms forms;
    Game game;
    // With "Why " this makes 299 characters, so the face is the 300th and the question mark after
    // it is cut.
    const std::string words(295, 'a');
    // The face is one code point and two units of the toolkit's own strings, the last of them over the limit.
    game.tap("menu.add_question").tap("add_question.question").type(words + "Why 😀?");
    // The cursor now stands before the face. Typing into the full field must neither add the "!"
    // nor push the face out.
    game.press(Game::Key::Left);
    game.type("!");
    // A thumb with its skin tone is two code points, which the reader sees as one character.
    const InputField answer = Scene::get().inputField("add_question.a");
    // The thumb would be code point 100 and its skin tone 101. Both go, since cutting between them
    // would leave a different picture.
    answer.setText(std::string(99, 'a') + "👍🏽");
    EXPECT_EQ(answer.text(), std::string(99, 'a'));
    // The form is sent only when all the answers are filled in.
    for (const std::string other : {"b", "c", "d"})
        game.tap("add_question." + other).type(other);
    game.tap("add_question.send");

    ASSERT_EQ(forms.submitted.size(), 1u);
    EXPECT_EQ(forms.submitted[0].fields["entry.485259446"], words + "Why 😀");
    EXPECT_EQ(forms.submitted[0].fields["entry.1810497099"], std::string(99, 'a'));
}

} // namespace
