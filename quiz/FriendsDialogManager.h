#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"

#include <string>
#include <vector>

class Json;
class UIDialogAnimator;

/// The phone-a-friend dialog: the friends of the player's region, and the call. LifeLineManager writes the answer.
class FriendsDialogManager : public Manager<FriendsDialogManager> {
public:
    struct FriendData {
        std::string name;
        Sprite icon;
    };
    using Friends = std::vector<FriendData>;

    struct View {
        /// A button with a picture named "icon".
        Template _friendIconTemplate;
        Node _friendsGridView;
        Node _chooseFriendPanel;
        Node _friendAnswerPanel;
        UIDialogAnimator* _friendHelpLifelineDialog = nullptr;
        Image _friendAnswerImage;
        Text _typingText;
        Text _greetingText;
        Text _answerText;
        /// The default friends; from the start on, those in use.
        Friends _friendsData;
        Friends _westernFriendsData;
        Friends _slavicFriendsData;
        Friends _africanFriendsData;
        Friends _middleEastFriendsData;
        Friends _asiaAndSouthAmericaFriendsData;
    };

    explicit FriendsDialogManager(View view) : view(std::move(view)) {}

    /// One set of assets/friends.json.
    static Friends readFriends(const Json& set);

    void ShowFriendHelpDialog() const;
    void ShowChooseFriendPanel() const;
    /// With the answer standing.
    void ShowFriendAnswerPanel() const;
    void HideFriendHelpDialog() const;
    /// Ends a running call on its answer.
    void SkipTextAnimation() const;
    void OnFriendClicked(std::size_t index);

private:
    void awake() override;
    void start() override { InitializeFriends(); }

    void onGameLeft();
    void InitializeFriends();
    const Friends& GetRegionalFriendsList() const;
    void ShowFriendAnswer(const FriendData& friendData);
    void PlayTextAnimationSequence();
    void showAnswerPanel(bool shown) const;
    void hideLines() const;
    void showAnswerLine() const;

    View view;
    Sequence _currentTextSequence;
};
