/*
 * Prepares the dialog shown when a single-player game ends, including the bonus draw and the two
 * lifeline notices. The panel's opening animation and the bonus pins are set up first, then
 * GameDialogManager receives all the parts, and last the buttons are connected. Clicks about the
 * dialog itself go to that manager, while restarting and leaving go to GameButtonManager.
 */
#include "app/wiring/Wiring.h"

#include "foundation/ui/UIAnimation.h"
#include "quiz/GameButtonManager.h"
#include "quiz/GameDialog.h"
#include "quiz/GameDialogManager.h"
#include "shell/ScreenshotNow.h"

void Wiring::gameEnd(Scene& scene) {
    // The panel starts at scale zero, where its animation begins, so it is not seen at full size
    // before growing over 0.35 seconds.
    scene.node("end.panel").setScale(0);
    scene.add<UIAnimation>("end.panel", {
                                            .animationType = UIAnimation::AnimationType::ScaleZeroToOne,
                                            .scaleAnimationSettings = {.scaleDuration = 0.35f},
                                            .initialDelaySettings = {.initialDelay = 0},
                                        });

    std::vector<Graphic> pins;
    // There is one pin for each entry of the odds table, in the same order, and its label comes
    // from that entry, so what the player reads matches the table. Adding an entry requires
    // another "end.pin" graphic in the scene.
    for (const auto& odds : GameDialogManager::bonusOdds) {
        // The size is read before the new element goes in, so it equals the index of the pin being
        // added: 0 for the first, 1 for the second. The reference is used only within this pass,
        // since the next insertion may move the elements.
        const Graphic& pin = pins.emplace_back(scene.graphic("end.pin." + std::to_string(pins.size())));
        pin.child<Text>("label").setText("×" + std::to_string(odds.multiplier));
    }

    // GameDialog is added while the view is being built, so it exists before the manager that
    // keeps a pointer to it.
    auto& dialog = scene.add<GameDialogManager>(
        "managers", {
                        .Confetti = scene.node("end.confetti"),
                        .GameDialogView = scene.node("end"),
                        .gameDialog = &scene.add<GameDialog>("end", {.prize_money_text = scene.text("end.prize")}),
                        .gameDialogWithMoney = scene.node("end.with_money"),
                        .gameDialogNoMoney = scene.node("end.no_money"),
                        .ColdenCupImage = scene.node("end.cup"),
                        .CharterImage = scene.node("end.character"),
                        .ShareButton = scene.node("end.share"),
                        .MistakeButton = scene.node("end.mistake"),
                        .TryAaginLifelineDialog = scene.node("try_again"),
                        .UseLifelineDialog = scene.node("use_lifeline"),
                        .PrizeTextObj = scene.node("end.prize"),
                        .correct_text_charter = scene.text("end.caption"),
                        .no_money_zerro = scene.text("end.zero"),
                        .EndGameButtonGroup = scene.node("end.buttons"),
                        .MultiplicaionButtonGroup = scene.node("end.bonus"),
                        .MultiGroup = scene.node("end.bonus_place"),
                        .PrizeDialogBtn = scene.button("end.draw_bonus"),
                        .multiplication_pins_list = pins,
                        .gold = scene.color("gold"),
                        .green = scene.color("right"),
                        .blue = scene.color("sky"),
                        .red = scene.color("wrong"),
                    });
    scene.button("end.draw_bonus").onClick([&] { dialog.ClickPrize(); });
    scene.button("end.skip_bonus").onClick([&] { dialog.SkipBonus(); });
    // Each of these buttons is given a second handler just below, so hiding the dialog depends on
    // onClick adding handlers instead of replacing the earlier one.
    for (const char* wayOn : {"end.play_again", "end.play_again_won", "end.exit"})
        scene.button(wayOn).onClick([&] { dialog.HidePrizaDialog(); });
    scene.button("end.play_again").onClick([] { GameButtonManager::Instance->RestartGame(); });
    scene.button("end.play_again_won").onClick([] { GameButtonManager::Instance->RestartWonGame(); });
    scene.button("end.exit").onClick([] { GameButtonManager::Instance->ExitGame(); });
    // The component is looked up at the moment of the click, so ScreenshotNow need not exist yet
    // when this function runs.
    scene.button("end.share").onClick([&] { scene.component<ScreenshotNow>("managers").CaptureSingle(); });

    scene.button("try_again.ok").onClick([&] { dialog.ShowTryAgainDialog(false); });
    scene.button("use_lifeline.ok").onClick([&] { dialog.ShowUseLifelineDialog(false); });
}
