/*
 * Runs the dialog in which the player phones a friend: a grid of friends first, then a panel where
 * the call plays out line by line. InitializeFriends picks the set for the device's region and
 * builds the grid; a click there tells LifeLineManager, pops the panel in and starts the text
 * sequence. Hiding the dialog or leaving the game goes through SkipTextAnimation, which ends a
 * running call on its answer. The texts of the lines are shown and hidden here, not written.
 */
#include "quiz/FriendsDialogManager.h"

#include "foundation/ui/UIDialogAnimator.h"
#include "platform/Device.h"
#include "platform/Json.h"
#include "platform/PlatformLog.h"
#include "quiz/FriendIconView.h"
#include "quiz/FriendRegion.h"
#include "quiz/GameEvent.h"
#include "quiz/LifeLineManager.h"

#include <algorithm>

namespace {

constexpr std::size_t friendsInGrid = 6;
constexpr float fadeSeconds = 0.3f;
constexpr float holdSeconds = 1.5f;

void appendFadeIn(const Sequence& call, const Text& line) {
    // The line is switched on when the sequence gets to it, not while the sequence is being built;
    // otherwise the lines would all show at once.
    call.call([line] {
            line.setActive(true);
            line.setAlpha(0);
        })
        .append(Tweens::fade(line, 1, fadeSeconds));
}

void FriendChosen() {
    LifeLineManager::Instance->FriendChosen();
}

} // namespace

FriendsDialogManager::Friends FriendsDialogManager::readFriends(const Json& set) {
    Friends friends;
    for (const Json& entry : set.elements())
        friends.push_back({entry["name"].asString(), Sprite::packaged(entry["icon"].asString())});
    return friends;
}

void FriendsDialogManager::awake() {
    // The first instance stays. A duplicate returns before it can replace Instance or listen for
    // the event.
    if (Instance) {
        PlatformLog::warning("Found duplicate FriendsDialogManager! Destroying object: " + node().name());
        node().destroy();
        return;
    }
    Instance = this;
    listen(GameEvent::GAME_LEFT, &FriendsDialogManager::onGameLeft);
}

void FriendsDialogManager::onGameLeft() {
    // Ends the call first, so no tween goes on to change the lines of a hidden dialog.
    SkipTextAnimation();
    if (view._friendHelpLifelineDialog)
        view._friendHelpLifelineDialog->node().setActive(false);
}

const FriendsDialogManager::Friends& FriendsDialogManager::GetRegionalFriendsList() const {
    const Device::Facts& device = Device::get().facts();
    PlatformLog::info("Determining friends region: LanguageID=" + device.locale +
                      " SystemLanguage=" + device.systemLanguage);
    const FriendRegion region = FriendRegion::of(device.locale, device.systemLanguage);
    PlatformLog::info(region.announcement);

    // The return type has to be spelled out: without it the lambda would return a copy, and the
    // method a reference to a temporary.
    const auto orDefault = [&](const Friends& set) -> const Friends& { return set.empty() ? view._friendsData : set; };
    switch (region.set) {
    case FriendRegion::Set::Western:
        return orDefault(view._westernFriendsData);
    case FriendRegion::Set::Slavic:
        return orDefault(view._slavicFriendsData);
    case FriendRegion::Set::African:
        return orDefault(view._africanFriendsData);
    case FriendRegion::Set::MiddleEast:
        return orDefault(view._middleEastFriendsData);
    case FriendRegion::Set::AsiaAndSouthAmerica:
        return orDefault(view._asiaAndSouthAmericaFriendsData);
    case FriendRegion::Set::Default:
        break;
    }
    return view._friendsData;
}

void FriendsDialogManager::InitializeFriends() {
    // From here on _friendsData is the list on show, and the index of each button points into it.
    // When the default set was chosen, this assigns the list to itself, which changes nothing.
    view._friendsData = GetRegionalFriendsList();
    // Clears the old icons, so a repeated call does not add a second set.
    for (const Node& child : view._friendsGridView.children())
        child.destroy();
    // Shows at most the first six friends; a shorter list gives fewer icons.
    for (std::size_t index = 0; index < std::min(view._friendsData.size(), friendsInGrid); ++index) {
        const Button icon(view._friendIconTemplate.instantiate(view._friendsGridView, view._friendsGridView.name() +
                                                                                          "." + std::to_string(index)));
        const FriendData& data = view._friendsData[index];
        icon.add<FriendIconView>({._friend_Icon = icon.child<Image>("icon")}).SetData(data.icon, data.name);
        icon.onClick(guarded([this, index] { OnFriendClicked(index); }));
    }
}

void FriendsDialogManager::ShowFriendHelpDialog() const {
    // Lines left from an earlier call must not show when the dialog opens again.
    hideLines();
    if (view._friendHelpLifelineDialog)
        view._friendHelpLifelineDialog->Show();
    else
        PlatformLog::error("UIDialogAnimator for FriendHelpLifeline not assigned!");
}

void FriendsDialogManager::ShowChooseFriendPanel() const {
    showAnswerPanel(false);
}

// Goes straight to the answer, with no pop-in and no call played.
void FriendsDialogManager::ShowFriendAnswerPanel() const {
    showAnswerPanel(true);
    showAnswerLine();
}

void FriendsDialogManager::HideFriendHelpDialog() const {
    SkipTextAnimation();
    if (view._friendHelpLifelineDialog)
        view._friendHelpLifelineDialog->Hide();
}

void FriendsDialogManager::OnFriendClicked(std::size_t index) {
    if (index >= view._friendsData.size())
        return;
    const FriendData& chosen = view._friendsData[index];
    PlatformLog::info("Friend selected: " + chosen.name);
    FriendChosen();
    ShowFriendAnswer(chosen);
}

void FriendsDialogManager::ShowFriendAnswer(const FriendData& friendData) {
    view._friendAnswerImage.setSprite(friendData.icon);
    showAnswerPanel(true);
    // The panel starts at a tenth of its size and grows for 0.3 seconds; the text waits for the
    // end of that.
    view._friendAnswerPanel.setScale(0.1f);
    Tweens::scale(view._friendAnswerPanel, 1, 0.3f).ease(Ease::OutBack).onComplete([this] {
        PlayTextAnimationSequence();
    });
}

void FriendsDialogManager::PlayTextAnimationSequence() {
    hideLines();
    _currentTextSequence = Tweens::sequence(node());
    // Each of these two lines takes 0.3 + 1.5 + 0.3 = 2.1 seconds, so the answer starts to fade in
    // after 4.2 seconds and then stays.
    for (const Text& line : {view._typingText, view._greetingText}) {
        appendFadeIn(_currentTextSequence, line);
        // The line is captured by value, because the loop's list is gone by the time the sequence
        // runs.
        _currentTextSequence.wait(holdSeconds).append(Tweens::fade(line, 0, fadeSeconds)).call([line] {
            line.setActive(false);
        });
    }
    appendFadeIn(_currentTextSequence, view._answerText);
}

void FriendsDialogManager::SkipTextAnimation() const {
    // While the panel still pops in, the call has not begun, and would play over the answer later.
    Tweens::complete(view._friendAnswerPanel);
    if (!_currentTextSequence.isActive())
        return;
    _currentTextSequence.kill();
    hideLines();
    showAnswerLine();
    PlatformLog::info("Text animation skipped, final answer shown.");
}

void FriendsDialogManager::showAnswerPanel(bool shown) const {
    // The two panels take turns: showing one hides the other.
    view._chooseFriendPanel.setActive(!shown);
    view._friendAnswerPanel.setActive(shown);
}

void FriendsDialogManager::hideLines() const {
    for (const Text& line : {view._typingText, view._greetingText, view._answerText})
        line.setActive(false);
}

void FriendsDialogManager::showAnswerLine() const {
    view._answerText.setActive(true);
    // A fade that was cut short may have left the line half transparent.
    view._answerText.setAlpha(1);
}
