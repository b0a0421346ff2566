/*
 * Assembles the single-player game screen: the question with its four answers, the timer, the
 * progress pins, the confetti and the buttons for the money ladder and walking away. GameManager
 * is added first, then each helper adds the components for one area, mostly to the "managers"
 * node. Answers are addressed by position from 0 to 3 throughout, and a tap passes that position
 * to AnswerButtonManager.
 */
#include "app/wiring/QuizViews.h"
#include "app/wiring/Wiring.h"
#include "quiz/AnswerButton.h"
#include "quiz/AnswerButtonAnimator.h"
#include "quiz/AnswerButtonManager.h"
#include "quiz/BackOnGame.h"
#include "quiz/GameButtonManager.h"
#include "quiz/GameManager.h"
#include "quiz/GameTimer.h"
#include "quiz/GameVariables.h"
#include "quiz/ParticleEffectsManager.h"
#include "quiz/QuestionsManager.h"
#include "quiz/QuestionsProgressBar.h"

namespace {

// Sizes the array and bounds the loops, but the animators and confetti bursts are listed one by
// one as a to d, so changing this number alone is not enough.
constexpr int answerCount = 4;

// The one place that turns a position into a node name, so the texts, animators, taps and confetti
// of a position all come from the same button.
Button answer(Scene& scene, int position) {
    return scene.button("game.answer." + std::to_string(position));
}

// Each AnswerButton is attached to the "animator" child, which it also receives as the whole
// answer. The poll slider, its track and the percentage are looked up from the button. The
// pointers are collected first because the questions view needs all four.
void question(Scene& scene) {
    std::array<AnswerFace*, answerCount> buttons{};
    for (int i = 0; i < answerCount; ++i) {
        const Button button = answer(scene, i);
        const Node whole = button.child("animator");
        buttons[i] = &whole.add<AnswerButton>({
            .face = QuizViews::answerFace(button, i),
            .answer_button = whole,
            .statictic_slider = button.child<Slider>("poll"),
            .statictic_slider_left_bg = button.child("poll_track"),
            .label_hint_value = button.child<Text>("poll_percent"),
        });
    }
    const QuestionsManager::View view{
        .AnswerDialogCorrectAnswersText = scene.text("after_answer.correct"),
        .answers = QuizViews::answerTexts(scene, "game.answer.", buttons),
        .question_text = scene.text("game.question"),
        .question_text_with_image = scene.text("game.picture_question.text"),
        .wrong_anwer_question_preview_text = scene.text("game.question_preview"),
        .question_text_with_image_go = scene.node("game.picture_question"),
        .question_animator = scene.animator("game.question_animator"),
        .category_color = scene.color("goldLight"),
    };
    scene.add<QuestionsManager>("managers", view);
}

// The four animators go to the animator component and to the tap manager in the same order, so
// index 2 means c in both. Swapping two of them in one list would make a tap animate a different
// answer than the one chosen.
void answerRound(Scene& scene) {
    const auto animator = [&](int position) { return answer(scene, position).child<Animator>("animator"); };
    const Animator a = animator(0), b = animator(1), c = animator(2), d = animator(3);
    const UIElements elements{
        .saveButton = scene.button("game.walk_away"),
        .moneyTreeButton = scene.button("game.ladder"),
        .flashBackground = scene.animator("game.flash"),
        .backgroundLight = scene.animator("game.light"),
        .backgroundAtmoLight = scene.image("game.glow"),
        .moneyShine = scene.image("game.money.shine"),
    };
    scene.add<AnswerButtonAnimator>("managers", {.buttonsContainer = {a, b, c, d}, .uiElements = elements});

    auto& taps = scene.add<AnswerButtonManager>("managers", {a, b, c, d});
    // The position is captured by value because each handler must keep its own number after the
    // loop ends. The manager is captured by reference, which refers to the component and not to
    // the local name.
    for (int i = 0; i < answerCount; ++i)
        answer(scene, i).onClick([&taps, i] { taps.clickButton(i); });
}

void widgets(Scene& scene) {
    scene.add<GameTimer>("game.timer", QuizViews::countdownRing(scene, "game.timer"));

    // Left non-const, unlike the other views here, because the pins are appended in the loop
    // below.
    QuestionsProgressBar::View pins{
        .pin_default_sprite = Sprite::named("game/pin_default"),
        .pin_correct_sprite = Sprite::named("game/pin_correct"),
        .pin_wrong_sprite = Sprite::named("game/pin_wrong"),
        .pin_current_sprite = Sprite::named("game/pin_current"),
    };
    // The number of pins follows the length of a game, so the scene needs "game.pin.0" up to
    // questionsInGame minus one. Slot 0 is the first pin.
    for (int i = 0; i < GameVariables::questionsInGame; ++i)
        pins.pin_list.push_back(scene.image("game.pin." + std::to_string(i)));
    scene.add<QuestionsProgressBar>("managers", pins);

    const auto burst = [&](int position) { return answer(scene, position).child<Particles>("confetti"); };
    const ParticleEffectsManager::View confetti{
        .bottom_confetti = scene.node("game.confetti"),
        .answer_a_confetti = burst(0),
        .answer_b_confetti = burst(1),
        .answer_c_confetti = burst(2),
        .answer_d_confetti = burst(3),
    };
    scene.add<ParticleEffectsManager>("managers", confetti);
}

// Walking away takes two steps: the button on the game screen only opens the dialog, and the money
// is saved when the player confirms. Cancelling closes the dialog through the same method with
// false.
void controls(Scene& scene) {
    Wiring::animateDialog(scene, "walk_away");
    const GameButtonManager::View view{
        .saveMoneyDialog = scene.node("walk_away"),
        .money_txt_dialog = scene.text("walk_away.prize"),
        .moneytree_animator = scene.animator("money_tree"),
    };
    auto& buttons = scene.add<GameButtonManager>("managers", view);
    scene.button("game.ladder").onClick([&buttons] { buttons.ShowMoneyTree(); });
    scene.button("game.walk_away").onClick([&buttons] { buttons.SaveMoneyDialogShow(true); });
    scene.button("walk_away.cancel").onClick([&buttons] { buttons.SaveMoneyDialogShow(false); });
    scene.button("walk_away.confirm").onClick([&buttons] { buttons.SaveMoney(); });
    // Receives the very button that opens the walk-away dialog, the same one the answer animator
    // holds among its UI elements, so three places depend on "game.walk_away".
    scene.add<BackOnGame>("managers", {.saveButton = scene.button("game.walk_away")});
}

} // namespace

void Wiring::gameScreen(Scene& scene) {
    const GameManager::View view{
        .GameScreen = scene.node("game"),
        .MainMenuScreen = scene.node("menu"),
        .moneyTree = scene.node("game.ladder_group"),
        .gameTimer = scene.node("game.timer"),
        .fire_proof_animator = scene.animator("game.fireproof"),
    };
    // First, so that it has raised the level by the time the presenter hears of it and draws a question.
    scene.add<GameManager>("managers", view);
    // Runs before answerRound, which takes its animators from the same child nodes that receive
    // their AnswerButton here.
    question(scene);
    answerRound(scene);
    widgets(scene);
    controls(scene);
}
