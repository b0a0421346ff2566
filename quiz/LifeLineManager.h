#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "quiz/HintType.h"

#include <array>
#include <string>
#include <vector>

class AnswerButton;
class LifelineButtonsAnimations;

/// The four lifelines, each good for one use a game. A lifeline is used when its button is not interactable.
class LifeLineManager : public Manager<LifeLineManager> {
public:
    struct View {
        Node scientistDialog;
        Node lifeline_panel_transform;
        /// Each button carries a LifelineButtonsAnimations.
        Button statistic_hint;
        Button flash_hint;
        Button scientist_hint;
        Button changequestion_hint;
        Node changequestion_hint_go;
        Text scientist_answer_text;
        std::array<AnswerButton*, 4> answersButtons;
        /// By HINT_TYPE. Each carries a GrayScaleAll.
        std::array<Node, 4> lifeLinesGemsPricesIcons;
    };

    static constexpr int HINTS_PRICE = 1;

    explicit LifeLineManager(View view);

    // The four buttons
    void statisticButtonClick(LifelineButtonsAnimations& lifelineButtonsAnimations);
    void clickFlashHint(LifelineButtonsAnimations& lifelineButtonsAnimations);
    void FriendHelpLifelineClick(LifelineButtonsAnimations& lifelineButtonsAnimations);
    void changeQuestion(LifelineButtonsAnimations& lifelineButtonsAnimations);

    /// Opens or closes the phone-a-friend dialog. Looking costs nothing.
    void FriendHelpLifeline(bool value);
    /// The expert answers, and is paid for.
    void FriendChosen();

    /// Wiggles an unused lifeline every few seconds.
    void StartHintReminder();
    void StopHintReminder() const { hintReminderCoroutine.stop(); }

    /// Shows all four badges in their normal look while gems are on, and hides them otherwise.
    void SetLifeLinesGemsPricesIconsVisibility() const;

    void setLifelineButtonsInteractable(bool value) { buttonsInteractable = value; }
    bool isButtonsInteractable() const { return buttonsInteractable; }
    bool isPlayerDidntUseHints() const { return !isUsingLifeLines; }
    int getCountHintsInGame() const { return hints_used_count; }
    void resetCountHintsInGame() { hints_used_count = 0; }

    /// Whether taps are accepted.
    bool buttonsInteractable = true;
    bool isUsingLifeLines = false;
    int hints_used_count = 0;

private:
    using Buttons = std::vector<AnswerButton*>;

    void awake() override;

    void OnGameStarted();
    void OnGameLose();
    void PlayerClickAnswer(const Animator& button);
    void OnNextLevel();
    void onGameLeft();
    /// Every lifeline as a new game has it, the change of question only outside events.
    void showUnusedButtons() const;
    /// Takes away the lifelines that earlier games of this event have used.
    Routine SetHintButtonsEnabled() const;

    const Button& buttonOf(HINT_TYPE hint_type) const;
    void beginUse(HINT_TYPE hint_type);
    void recordUse(HINT_TYPE hint_type);
    Routine SetGrayScaleToGemPrice(HINT_TYPE hint_type, float delay) const;
    void SetGrayScaleToGemPrice(HINT_TYPE hint_type) const;
    void grayBadge(HINT_TYPE hint_type) const;

    AnswerButton* correctButton() const;
    Buttons wrongButtonsOnScreen() const;

    void statisticHintCreate();
    void resetStatictis() const;

    void CreateScientistAnswer();
    void SetScientistAnswerText(const std::string& text) const;

    Routine HintReminderCoroutine() const;

    View view;
    /// By HINT_TYPE.
    std::array<Button, 4> hintButtons;
    /// The two answers that 50:50 has taken from this question.
    Buttons wrongIndexes;
    /// The expert has answered this question.
    bool scientistAnswerCreated = false;
    RoutineHandle hintReminderCoroutine;
    RoutineHandle pollFill;
};
