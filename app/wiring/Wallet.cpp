/*
 * Wires the wallet: the hearts and gems in the top panel, the gem bonus dialog, the gem shop and
 * the adverts. The four managers share the "managers" node, with CurrencyManager added first and
 * AdsManager last. The gem amounts on display are taken from the constants of RewardsManager and
 * GemsManager, so the labels follow when a constant changes.
 */
#include "app/wiring/Wiring.h"

#include "foundation/ui/TextBackgroundResizer.h"
#include "foundation/ui/UIAnimation.h"
#include "platform/Deployment.h"
#include "progression/AdsManager.h"
#include "progression/CurrencyManager.h"
#include "progression/GemsManager.h"
#include "progression/RewardsManager.h"

namespace {

// gain(5) gives "+5". The plus sign is put on without a check, so a negative number would read
// "+-5"; pass only amounts that are added.
std::string gain(int gems) {
    return "+" + std::to_string(gems);
}

void heartsAndBonus(Scene& scene) {
    // The heart icon is used twice: it gets the heartbeat animation here, and its image goes to
    // RewardsManager below together with the full and empty heart sprites.
    scene.add<UIAnimation>("wallet.hearts.icon", {.animationType = UIAnimation::AnimationType::Heartbeat});
    scene.add<UIAnimation>("gems_bonus.gems", {.animationType = UIAnimation::AnimationType::SimplePopUp});
    Wiring::animateDialog(scene, "gems_bonus");
    // The sprite tag belongs to the text itself: a bonus of 5 would give "+5 <sprite=0>".
    scene.text("gems_bonus.amount").setText(gain(RewardsManager::RANDOM_BONUS_GEMS) + " <sprite=0>");

    auto& rewards =
        scene.add<RewardsManager>("managers", {
                                                  .CurencyTopPannelRewardLifeImage = scene.image("wallet.hearts.icon"),
                                                  .red_heard_sprite = Sprite::named("items/heart"),
                                                  .gray_heard_sprite = Sprite::named("items/heart_empty"),
                                                  .heart_use_effect = scene.particles("wallet.hearts.used"),
                                                  .GemsBonusDialog = scene.node("gems_bonus"),
                                              });
    scene.button("wallet.hearts").onClick([&] { rewards.InGameHeartPanelClick(); });
    scene.button("gems_bonus.collect").onClick([&] { rewards.OnGemsBonusDialogCloseClick(); });
}

// `name` is both the node that gets the resizer and the prefix of its parts. For "gems_shop.daily"
// the parts are "gems_shop.daily.amount" and "gems_shop.daily.tag".
void offer(Scene& scene, const std::string& name, int gems) {
    const Text amount = scene.text(name + ".amount");
    // The amount is written before the resizer is added, so the resizer starts with the final text
    // as its source.
    amount.setText(gain(gems));
    // The padding has room for the gem beside the amount.
    scene.add<TextBackgroundResizer>(
        name,
        {.sourceText = amount, .background = scene.node(name + ".tag"), .padding = {156, 24}, .maxSize = {324, 96}});
}

void gemsShop(Scene& scene) {
    Wiring::animateDialog(scene, "gems_shop");
    offer(scene, "gems_shop.daily", GemsManager::DAILY_FREE_GEMS);
    offer(scene, "gems_shop.video", GemsManager::AD_REWARD_GEM_COUNT);

    // The view holds normal and grey sprites for the gem icons and the button plates, so
    // GemsManager can change the look of an offer without finding nodes itself. The take buttons
    // are in the view as well, although their click handlers are attached below.
    auto& gems = scene.add<GemsManager>(
        "managers", {
                        .GemsShopDialog = scene.node("gems_shop"),
                        .CurencyTopPannelGemsView = scene.node("wallet.gems"),
                        .CurencyBottomPannelGemsShopView = scene.node("menu.gems_shop"),
                        .CurencyTopPannelGemImageAddEffect = scene.particles("wallet.gems.added"),
                        .CurencyTopPannelGemImageUseEffect = scene.particles("wallet.gems.used"),
                        .inAppShopGetGemsWithAdsButton = scene.button("gems_shop.video.take"),
                        .inAppShopGetGemsWithAdsButtonImage = scene.image("gems_shop.video.gem"),
                        .inAppShopGetGemsWithAdsPriceImage = scene.image("gems_shop.video.take.plate"),
                        .dailyFreeGemsButton = scene.button("gems_shop.daily.take"),
                        .dailyFreeGemsButtonText = scene.text("gems_shop.daily.take.label"),
                        .dailyFreeGemsButtonImage = scene.image("gems_shop.daily.take.plate"),
                        .dailyFreeGemsIcon = scene.image("gems_shop.daily.gem"),
                        .normal_gem_icon = Sprite::named("items/gem"),
                        .gray_gem_icon = Sprite::named("items/gem_empty"),
                        .button_normal_icon = Sprite::named("items/plate"),
                        .button_gray_icon = Sprite::named("items/plate_empty"),
                    });
    // Two buttons open the same shop, and the string tells GemsManager which of them was used.
    // Keep the two values distinct, or the openings can no longer be told apart.
    scene.button("menu.gems_shop").onClick([&] { gems.OpenGemsShopDialogClickButton("main_menu"); });
    scene.button("wallet.gems").onClick([&] { gems.OpenGemsShopDialogClickButton("top_panel"); });
    scene.button("gems_shop.close").onClick([&] { gems.CloseGemsShopDialog(); });
    scene.button("gems_shop.daily.take").onClick([&] { gems.OnDailyFreeGemsButtonClick(); });
    scene.button("gems_shop.video.take").onClick([&] { gems.OnInAppShopGetGemsWithAdsButtonClick(); });
}

} // namespace

void Wiring::wallet(Scene& scene) {
    scene.add<CurrencyManager>("managers", {
                                               .CurencyTopPannel = scene.node("wallet"),
                                               .CurencyTopPannelExtraLifeCountText = scene.text("wallet.hearts.count"),
                                               .CurencyTopPannelGemsCountText = scene.text("wallet.gems.count"),
                                           });
    heartsAndBonus(scene);
    gemsShop(scene);
    // The advert unit comes from the deployment settings and is read once, when the wallet is
    // wired. A later change to the setting does not reach the view that was passed here.
    scene.add<AdsManager>("managers", {.RewardAdUnitId = Deployment::get().text("adverts.rewarded_unit")});
}
