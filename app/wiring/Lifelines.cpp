/*
 * Connects the four lifeline buttons and the friend dialog to LifeLineManager. lifelines first
 * gives each button its animations and click handler, then fills the manager's view, adding a
 * price badge to each button on the way, and sets up the friend dialog last. The click handlers
 * look up LifeLineManager::Instance when they run, so the buttons can be bound before the manager
 * is added.
 */
#include "app/wiring/Wiring.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "platform/Files.h"
#include "quiz/AnswerButton.h"
#include "quiz/FriendsDialogManager.h"
#include "quiz/GrayScaleAll.h"
#include "quiz/LifeLineManager.h"
#include "quiz/LifelineButtonsAnimations.h"

namespace {

Node priceBadge(Scene& scene, const Node& button) {
    Node badge = button.child("price");
    const Image gem = badge.child<Image>("gem");
    // The sprite the gem shows at this moment is stored as its normal one, so the badge has to be
    // built before anything greys the gem.
    const GrayScaleAll::View view{
        .images_with_sprite = {gem},
        .images_without_sprite = {badge.child<Image>("rim")},
        .texts = {badge.child<Text>("amount")},
        .gray_sprites_to_image_with_sprite = {Sprite::named("items/gem_empty")},
        .normal_sprites_to_image_with_sprite = {gem.sprite()},
        .color_to_image_without_sprite = scene.color("edge"),
        .normal_color_to_image_without_sprite = scene.color("gem"),
        .color_to_text = scene.color("muted"),
        .normal_color_to_text = scene.color("ink"),
    };
    badge.add<GrayScaleAll>(view);
    badge.child<Text>("amount").setText(std::to_string(LifeLineManager::HINTS_PRICE));
    return badge;
}

// `click` is a pointer to a member function, which lets one function bind four different handlers,
// each called with the animations of its own button.
void bindButton(const Button& button, void (LifeLineManager::*click)(LifelineButtonsAnimations&)) {
    auto& animations = button.add<LifelineButtonsAnimations>(
        {.backgroundImage = button.child("plate"), .lifelineIcon = button.child("icon")});
    // `animations` refers to the component on the button, not to a local object, so it can be
    // captured by reference. `click` is a parameter and is gone after the return, so it is copied.
    button.onClick([&animations, click] { (LifeLineManager::Instance->*click)(animations); });
}

void friends(Scene& scene) {
    // The view below takes the UIDialogAnimator of this same node, so the dialog is set up first.
    Wiring::animateDialog(scene, "friend");
    const Json sets = Files::get().jsonResource("friends");
    const FriendsDialogManager::View view{
        ._friendIconTemplate = scene.prototype("friend.template"),
        ._friendsGridView = scene.node("friend.pick"),
        ._chooseFriendPanel = scene.node("friend.choice"),
        ._friendAnswerPanel = scene.node("friend.call"),
        ._friendHelpLifelineDialog = &scene.component<UIDialogAnimator>("friend"),
        ._friendAnswerImage = scene.image("friend.portrait"),
        ._typingText = scene.text("friend.typing"),
        ._greetingText = scene.text("friend.greeting"),
        ._answerText = scene.text("friend.answer"),
        ._friendsData = FriendsDialogManager::readFriends(sets["default"]),
        ._westernFriendsData = FriendsDialogManager::readFriends(sets["western"]),
        ._slavicFriendsData = FriendsDialogManager::readFriends(sets["slavic"]),
        ._africanFriendsData = FriendsDialogManager::readFriends(sets["african"]),
        ._middleEastFriendsData = FriendsDialogManager::readFriends(sets["middle_east"]),
        ._asiaAndSouthAmericaFriendsData = FriendsDialogManager::readFriends(sets["asia_and_south_america"]),
    };
    auto& dialog = scene.add<FriendsDialogManager>("managers", view);
    scene.button("friend.skip").onClick([&dialog] { dialog.SkipTextAnimation(); });
    for (const char* wayOut : {"friend.close", "friend.done"})
        scene.button(wayOut).onClick([] { LifeLineManager::Instance->FriendHelpLifeline(false); });
}

} // namespace

void Wiring::lifelines(Scene& scene) {
    // One lifeline goes by three names: the node says friend, this variable says expert and the
    // view says scientist.
    const Button audience = scene.button("game.lifeline.audience");
    const Button fiftyFifty = scene.button("game.lifeline.fifty_fifty");
    const Button expert = scene.button("game.lifeline.friend");
    const Button change = scene.button("game.lifeline.change");
    bindButton(audience, &LifeLineManager::statisticButtonClick);
    bindButton(fiftyFifty, &LifeLineManager::clickFlashHint);
    bindButton(expert, &LifeLineManager::FriendHelpLifelineClick);
    bindButton(change, &LifeLineManager::changeQuestion);

    // For example, answer(2) points to the AnswerButton on "game.answer.2.animator". Those
    // components must be in place before lifelines runs.
    const auto answer = [&](int position) {
        return &scene.component<AnswerButton>("game.answer." + std::to_string(position) + ".animator");
    };
    // The badges follow the order audience, fifty-fifty, friend, change. A priceBadge call also
    // adds a component, so it is made once per button.
    const LifeLineManager::View view{
        .scientistDialog = scene.node("friend"),
        .lifeline_panel_transform = scene.node("game.lifeline"),
        .statistic_hint = audience,
        .flash_hint = fiftyFifty,
        .scientist_hint = expert,
        .changequestion_hint = change,
        .changequestion_hint_go = change,
        .scientist_answer_text = scene.text("friend.answer"),
        .answersButtons = {answer(0), answer(1), answer(2), answer(3)},
        .lifeLinesGemsPricesIcons = {priceBadge(scene, audience), priceBadge(scene, fiftyFifty),
                                     priceBadge(scene, expert), priceBadge(scene, change)},
    };
    scene.add<LifeLineManager>("managers", view);
    friends(scene);
}
