/*
 * Plays scripted games and leaves results for a person to look at: screenshots in two languages,
 * then the contents of frameWork as numbers on standard output. Neither test states an expectation
 * of its own.
 */
#include "quiz/AnswerButton.h"
#include "tests/support/Game.h"
TEST(Z, Shots) {
    int n = 0;
    for (const char* l : {"English", "Arabic"}) {
        Game g({.stored = {{"language", l}, {"SETTINGS_TIMER", 1}}});
        // The counter outlives the language loop, so English writes rs0 to rs3 and Arabic goes on
        // with rs4 to rs7.
        auto shot = [&] { g.shot("/tmp/rs" + std::to_string(n++) + ".png"); };
        const bool ar = l[0] == 'A';
        ar ? g.startNoLosing() : g.startClassic();
        g.answerCorrectly(5).wait(0.3);
        shot();
        g.answerWrongly(ar ? 3 : 0).answerCorrectly(5).wait(25);
        for (int i = 0; i < 4; ++i)
            Scene::get()
                .component<AnswerButton>("game.answer." + std::to_string(i) + ".animator")
                .SetStatistic(0.07f + i * 0.12f);
        g.frame();
        shot();
        g.tap(g.correctAnswer()).wait(1.25);
        shot();
        g.waitForQuestion().tap("game.walk_away").wait(1);
        shot();
    }
}
TEST(Z, Prof) {
    Game g({.stored = {{"SETTINGS_TIMER", 1}}, .drawFrames = true});
    g.startClassic().answerCorrectly(5).wait(1);
    // Drops what the opening of the game recorded, leaving the numbers for one answer.
    g.frameWork.clear();
    g.answerCorrectly(1).wait(1);
    for (double d : g.frameWork)
        printf("%.0f ", d);
    puts("");
}
