/*
 * Sets up the online duel by attaching components to named scene nodes and connecting the buttons
 * to them. Each helper looks its parts up by string name, packs them into a View and hands that to
 * the component it adds, mostly on the shared "managers" node. The round logic is added first,
 * then the question and answer buttons, the per-answer icons and finally the dialogs. An answer's
 * index, 0 to 3, ties everything together: it is part of the node names, the slot in the arrays
 * and the argument of the click.
 */
#include "app/wiring/QuizViews.h"
#include "app/wiring/Wiring.h"
#include "duel/AnswerButtonOnline.h"
#include "duel/AnswersIconManager.h"
#include "duel/BackOnlineGame.h"
#include "duel/GameClient.h"
#include "duel/OnlineAnswerButtonAnimator.h"
#include "duel/OnlineAnswerButtonManager.h"
#include "duel/OnlineGameManager.h"
#include "duel/OnlineGameWonAnimator.h"
#include "duel/OnlineQuestionManager.h"
#include "duel/OnlineUIManager.h"
#include "duel/PlayerAnswersHelper.h"
#include "duel/Timer.h"
#include "platform/Files.h"
#include "shell/ScreenshotNow.h"

namespace {

// The names in the JSON list go to Sprite::named unchanged, so each entry must be a complete
// sprite name. The result keeps the order of the list, and an empty list gives an empty vector.
std::vector<Sprite> botAvatars() {
    const Json bots = Files::get().jsonResource("bots");
    std::vector<Sprite> avatars;
    for (const Json& name : bots["avatars"].elements())
        avatars.push_back(Sprite::named(name.asString()));
    return avatars;
}

// The back listener is created first because the game manager's view stores its address. Its click
// handler captures a reference to the component itself, not to a local object, so it still works
// after this function returns, for as long as the component exists.
void session(Scene& scene) {
    auto& back = scene.add<BackOnlineGame>("duel", {.giveUpButton = scene.button("duel.give_up")});
    scene.button("duel.give_up").onClick([&] { back.askToGiveUp(); });

    // The referee hears of a new round before the counter is raised, so the first question is one of level 1.
    scene.add<GameClient>("managers", {.OpponentTimeoutAnimation = scene.node("duel.waiting")});
    const OnlineGameManager::View view{
        .OnlineGameScreen = scene.node("duel"),
        .DuelMenuScreen = scene.node("duel_menu"),
        .MainMenuScreen = scene.node("menu"),
        .playerName = scene.text("duel.player.name"),
        .opponentName = scene.text("duel.opponent.name"),
        .opponentAvatar = scene.image("duel.opponent.avatar"),
        .opponentPanel = scene.node("duel.opponent"),
        .playerScore = scene.text("duel.player.score"),
        .opponentScore = scene.text("duel.opponent.score"),
        .waitPanel = scene.node("duel.search"),
        .timerPanel = scene.node("duel.timer"),
        .cancelGameButton = scene.node("duel.cancel"),
        .loseDialog = scene.node("duel_lose"),
        .winDialog = scene.node("duel_win"),
        .backOnlineGameListener = &back,
        .bots_avatars_all = botAvatars(),
        .defaultOponentAvatar = Sprite::named("avatars/default"),
    };
    scene.add<OnlineGameManager>("managers", view);
    scene.add<Timer>("duel.timer", QuizViews::countdownRing(scene, "duel.timer"));
}

// The buttons come first because the loop fills the two arrays that the managers below need: the
// animators go to the button manager and the button animator, the faces to the question texts. All
// of them use the same index for the same answer.
void questionAndAnswers(Scene& scene) {
    std::array<Animator, 4> animators;
    std::array<AnswerFace*, 4> faces{};
    for (int i = 0; i < 4; ++i) {
        const Button button = scene.button("duel.answer." + std::to_string(i));
        animators[i] = button.child<Animator>("animator");
        // The component sits on the button's "animator" child, not on the button, while its face
        // is built from the button itself.
        faces[i] = &animators[i].add<AnswerButtonOnline>(QuizViews::answerFace(button, i));
        // The manager is only added after this loop, so the handler looks up Instance when clicked
        // instead of holding a reference now. The index is captured by value because the loop
        // variable is gone by then.
        button.onClick([i] { OnlineAnswerButtonManager::Instance->clickButton(i); });
    }

    const OnlineQuestionManager::View question{
        .answers = QuizViews::answerTexts(scene, "duel.answer.", faces),
        .question_text = scene.text("duel.question"),
        .question_animator = scene.animator("duel.question_animator"),
        .ready_text = scene.text("duel.ready"),
    };
    // Kept as a reference because the button manager added next needs a pointer to it, which fixes
    // the order of these two calls.
    auto& questions = scene.add<OnlineQuestionManager>("managers", question);
    scene.add<OnlineAnswerButtonManager>("managers",
                                         {.questionsManager = &questions, .button_animators_array = animators});
    const OnlineAnswerButtonAnimator::View buttons{
        .buttonList = animators,
        .answerButtonPanel = scene.node("duel.answers"),
        .flash_bg = scene.animator("duel.flash"),
        .BG_Light = scene.animator("duel.light"),
    };
    scene.add<OnlineAnswerButtonAnimator>("managers", buttons);
}

// Collects one participant's parts for one answer. With icons at "duel.icons.2" and who as
// "opponent", the picture is the child "opponent.icon.picture" of that node. The score text is the
// exception: it is looked up in the scene as "duel.opponent.score", so all four answers share it.
PlayerAnswersHelper::Side side(Scene& scene, const Node& icons, const std::string& who) {
    return {
        .avatar = icons.child(who + ".icon"),
        .avatarImg = icons.child<Image>(who + ".icon.picture"),
        .avatarBorderImg = icons.child<Image>(who + ".icon.ring"),
        .aswerScore = icons.child<Text>(who + ".points.text"),
        .aswerScoreObj = icons.child(who + ".points"),
        .scoreObj = scene.text("duel." + who + ".score"),
    };
}

// Each answer gets its own helper on its own icons node, holding both participants. The manager
// receives the four pointers in answer order, so slot 2 belongs to "duel.icons.2".
void answerIcons(Scene& scene) {
    AnswersIconManager::View view{};
    for (int i = 0; i < 4; ++i) {
        const Node icons = scene.node("duel.icons." + std::to_string(i));
        view.playerAnswersHelpers[i] = &icons.add<PlayerAnswersHelper>({.player = side(scene, icons, "player"),
                                                                        .opponent = side(scene, icons, "opponent"),
                                                                        .scoreColor = scene.color("goldLight")});
    }
    scene.add<AnswersIconManager>("managers", view);
}

// The win and lose nodes used here are the same ones the game manager received in session, so two
// components hold handles to each of them.
void dialogs(Scene& scene) {
    for (const char* dialog : {"duel_win", "duel_lose", "duel_give_up"})
        Wiring::animateDialog(scene, dialog);
    scene.add<OnlineGameWonAnimator>("duel_win.animation");
    const OnlineUIManager::View view{
        .WinDialog = scene.node("duel_win"),
        .WinDialogScoreText = scene.text("duel_win.score"),
        .WinDialogNotificationText = scene.text("duel_win.text"),
        .LoseDialog = scene.node("duel_lose"),
        .LoseDialogAnimator = scene.animator("duel_lose.animation"),
        .LoseDialogScoreText = scene.text("duel_lose.score"),
        .LoseDialogNotificationText = scene.text("duel_lose.text"),
        .GiveUpDialog = scene.node("duel_give_up"),
    };
    auto& ui = scene.add<OnlineUIManager>("managers", view);
    scene.button("duel_win.exit").onClick([&] { ui.exitMainMenu(); });
    scene.button("duel_lose.exit").onClick([&] { ui.exitMainMenuLoser(); });
    scene.button("duel_give_up.confirm").onClick([&] { ui.giveUp(); });
    scene.button("duel_give_up.cancel").onClick([&] { ui.showGiveUpDialog(false); });

    // This looks the component up instead of adding it, so ScreenshotNow must already be on
    // "managers" when the duel screen is wired. Both share buttons then use that one instance.
    auto& sharing = scene.component<ScreenshotNow>("managers");
    for (const char* share : {"duel_win.share", "duel_lose.share"})
        scene.button(share).onClick([&] { sharing.CaptureOnline(); });
}

} // namespace

void Wiring::duelScreen(Scene& scene) {
    session(scene);
    questionAndAnswers(scene);
    answerIcons(scene);
    dialogs(scene);
}
