/*
 * Builds the money tree from its numbered blocks and wires the ways to leave it. A single loop
 * fills the views of both MoneyTree and MoneyTreeProgress, so index i means the same block in
 * each. The components are added after the loop, once both views are complete.
 */
#include "quiz/MoneyTree.h"

#include "app/wiring/Wiring.h"
#include "quiz/ButtonsClickAnimator.h"
#include "quiz/Flip.h"
#include "quiz/GameButtonManager.h"
#include "quiz/MoneyTreeProgress.h"
#include "quiz/PinFlashing.h"

void Wiring::moneyTree(Scene& scene) {
    MoneyTree::View texts{
        .money = scene.text("game.money.amount"),
        .moneyAnimator = scene.animator("game.money"),
        .moneyTreeSkipText = scene.node("money_tree.skip_hint"),
        .moneyTreeCloseText = scene.node("money_tree.close_hint"),
    };
    MoneyTreeProgress::View progress{
        .block_sprite_green = Sprite::named("game/block_green"),
        .block_sprite_gray = Sprite::named("game/block_gray"),
        .block_sprite_blue = Sprite::named("game/block_blue"),
        .block_sprite_yellow = Sprite::named("game/block_yellow"),
    };
    // Nodes are numbered from 0 to blockCount - 1, and the last one alone gets isCorvantiske.
    for (int i = 0; i < MoneyTreeProgress::blockCount; ++i) {
        const Node block = scene.node("money_tree.block." + std::to_string(i));
        const PinFlashing::View pin{
            .plate = block.child<Image>("plate"),
            .fire1 = block.child("fire_left"),
            .fire2 = block.child("fire_right"),
            .bg = block.child<Graphic>("glow"),
            .isCorvantiske = i == MoneyTreeProgress::blockCount - 1,
        };
        // The address of the added component is stored, so it must not move while the progress
        // view is used.
        progress.money_blocks[i] = &block.add<PinFlashing>(pin);
        texts.moneys_text.push_back(block.child<Text>("prize"));
    }
    scene.add<MoneyTree>("managers", texts);
    scene.add<MoneyTreeProgress>("managers", progress);

    const Node rays = scene.node("money_tree.rays");
    rays.add<Flip>({});
    // The rays show in the state "moneytree_show" and are hidden on entering any other, so
    // renaming that state would keep them hidden.
    scene.animator("money_tree").onStateEnter([rays](const std::string& state) {
        rays.setActive(state == "moneytree_show");
    });

    scene.add<ButtonsClickAnimator>("money_tree.close");
    for (const char* wayOut : {"money_tree.close", "money_tree.anywhere"})
        scene.button(wayOut).onClick([] { GameButtonManager::Instance->ShowMoneyTree(); });
}
