/*
 * Wires the main menu: its statistics and start-up dialogs, its buttons, and its decorative
 * effects. mainMenu runs the steps in a fixed order, and most of the components go on the shared
 * "managers" node. Click handlers hold references to these components, so they rely on the
 * components staying alive and in place for as long as the buttons can be clicked.
 */
#include "app/wiring/Wiring.h"
#include "foundation/ui/AnimationSoundTick.h"
#include "foundation/ui/ButtonAttentionFlag.h"
#include "foundation/ui/ButtonShine.h"
#include "foundation/ui/GlareTranformEffect.h"
#include "foundation/ui/SafeAreaAdjust.h"
#include "foundation/ui/ScrollRectNested.h"
#include "foundation/ui/ThemeManager.h"
#include "foundation/ui/UiSpeechBubble.h"
#include "shell/BackMainMenu.h"
#include "shell/MainMenuButtonManager.h"
#include "shell/MainMenuManager.h"
#include "shell/MenuDialogCloser.h"
#include "shell/ScreenshotNow.h"

namespace {

void manager(Scene& scene) {
    // Order matters in the lists. The stars run from 1 to 5, so star 3 is at index 2, and the
    // faces run from sleeping through thinking to happy.
    const MainMenuManager::View view{
        .playButton = scene.button("menu.play"),
        .shareButton = scene.node("menu.share"),
        .noLongerSupportDialog = scene.node("unsupported"),
        .loadScreen = scene.node("loading"),
        .gameScreen = scene.node("main_screen"),
        .load_progress_image_fill = scene.image("loading.bar"),
        .bg_animator = scene.animator("menu.background"),
        .total_money_value = scene.text("stats.money.value"),
        .total_money_progress = scene.image("stats.money.bar"),
        .total_money_rank = scene.text("stats.money.note"),
        .iq_value = scene.text("stats.iq.value"),
        .iq_rank = scene.text("stats.iq.note"),
        .iq_progress = scene.image("stats.iq.bar"),
        .iq_up = scene.node("stats.iq.up"),
        .iq_down = scene.node("stats.iq.down"),
        .correct_answers_rate_value = scene.text("stats.correct.value"),
        .correct_answers_rate_description = scene.text("stats.correct.note"),
        .correct_answers_rate_progress = scene.image("stats.correct.bar"),
        .game_won_value = scene.text("stats.wins.value"),
        .multiplayer_value = scene.text("stats.duels.value"),
        .multiplayer_emoji = scene.image("stats.duels.face"),
        .games_won_emoji = scene.image("stats.wins.face"),
        .emoji_sprite_array = {Sprite::named("mascot/sleeping"), Sprite::named("mascot/thinking"),
                               Sprite::named("mascot/happy")},
        .AppReviewDialog = scene.node("rate"),
        .rateDialogContinueButton = scene.button("rate.continue"),
        .feedback_dialog = scene.node("feedback"),
        .feedbackMessage = scene.inputField("feedback.message"),
        .userEmail = scene.inputField("feedback.email"),
        .stars = {scene.node("rate.star.1.lit"), scene.node("rate.star.2.lit"), scene.node("rate.star.3.lit"),
                  scene.node("rate.star.4.lit"), scene.node("rate.star.5.lit")},
    };
    // menuDialogs later fetches this component from "managers" by its type, so the node name here
    // and there must agree.
    scene.add<MainMenuManager>("managers", view);
}

void buttons(Scene& scene) {
    const MainMenuButtonManager::View view{
        .settingDialog = scene.node("settings"),
        .duel_panel = scene.node("duel_menu"),
        .mian_menu_panel = scene.node("menu"),
        .logo = scene.button("menu.logo"),
    };
    auto& buttons = scene.add<MainMenuButtonManager>("managers", view);
    // `buttons` is itself a reference, so capturing it by reference reaches the component and
    // stays valid after this function returns. A plain local value such as `view` must not be
    // captured this way, because it is destroyed on return.
    scene.button("menu.play").onClick([&] { buttons.PlayNewGame(); });
    view.logo.onClick([&] { buttons.logoClick(); });
    scene.button("menu.exit").onClick([&] { buttons.ExitGame(); });
    // BackMainMenu receives the same exit button that was given its click handler above.
    scene.add<BackMainMenu>("menu", {.exitButton = scene.button("menu.exit")});

    // The closer knows just the dialogs named here, so a new menu dialog that it should handle has
    // to be added to this list. The "unsupported", "rate" and "feedback" dialogs are not among
    // them.
    MenuDialogCloser::View covering;
    for (const char* name :
         {"settings", "language", "difficulty", "game_mode", "add_question", "leaderboards", "achievements"})
        covering.dialogs.push_back(scene.node(name));
    scene.add<MenuDialogCloser>("managers", covering);

    auto& sharing = scene.add<ScreenshotNow>("managers");
    scene.button("menu.share").onClick([&] { sharing.InviteFriend(); });
}

void decorations(Scene& scene) {
    scene.add<ThemeManager>("managers");
    scene.add<SafeAreaAdjust>(
        "loading", {.backgroundImage = scene.node("loading.background"), .panel = scene.node("loading.panel")});
    scene.add<ScrollRectNested>("stats.tiles", {.surface = DragArea(scene.node("stats.drag")),
                                                .parentScrollRect = scene.scrollView("menu.scroller")});

    // One constant sets both the starting place and the offset of the shine, which keeps them
    // matched: it starts at x = -420 and ButtonShine gets 420. Changing just one of them would
    // break that symmetry.
    constexpr float pastTheButton = 420;
    scene.node("menu.play.shine").setPosition({-pastTheButton, 0});
    scene.add<ButtonShine>("menu.play", {.shine = scene.node("menu.play.shine"),
                                         .offset = pastTheButton,
                                         .speed = 0.7f,
                                         .minDelay = 2.5f,
                                         .maxDelay = 5});
    // Three places can sparkle, with the limit on simultaneous glares set to two.
    const GlareTranformEffect::View glare{
        .glarePoints = {scene.node("menu.logo.title"), scene.node("menu.mascot"), scene.node("stats.coins")},
        .glareSpriteTemplate = scene.prototype("menu.sparkle"),
        .maxSimultaneousGlares = 2,
    };
    scene.add<GlareTranformEffect>("menu", glare);

    // The tip is given the dialogs that block it. A further dialog that should hold it back
    // belongs in otherUiToBlokShowQuickTip.
    const UiSpeechBubble::View tip{
        .triangleImage = scene.graphic("menu.tip.tail"),
        .backgroundImage = scene.graphic("menu.tip.body"),
        .rectTransform = scene.node("menu.tip.panel"),
        .otherUiToBlokShowQuickTip = {scene.node("unsupported"), scene.node("rate")},
        .bubbleId = "menu_estate",
        .repeatTime = 40,
    };
    scene.add<UiSpeechBubble>("menu.tip", tip);
    scene.add<AnimationSoundTick>("menu.tip.panel");

    // menuDialogs attaches another handler to this button, the one that opens the question form.
    // Both must run on a click, so this relies on onClick adding a handler and not replacing the
    // earlier one.
    auto& badge =
        scene.add<ButtonAttentionFlag>("menu.add_question", {.attentionImage = scene.node("menu.add_question.badge"),
                                                             .ATTENTION_FLAG_KEY = "attention_flag_add_question"});
    scene.button("menu.add_question").onClick([&] { badge.SetAttentionFlagSeen(); });
}

} // namespace

// manager has to come before menuDialogs, which looks up the MainMenuManager that it adds.
void Wiring::mainMenu(Scene& scene) {
    manager(scene);
    buttons(scene);
    decorations(scene);
    menuDialogs(scene);
}
