#pragma once

#include "foundation/ui/ErrorBlink.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <array>

struct PlayerData;

/// The main menu: the gate that opens it once everything has loaded, its statistics panel, and the request for a
/// rating. The last two have source files of their own.
class MainMenuManager : public Manager<MainMenuManager> {
public:
    struct View {
        /// The menu is in front while a player could tap this.
        Button playButton;
        Node shareButton;
        Node noLongerSupportDialog;
        Node loadScreen;
        Node gameScreen;
        Image load_progress_image_fill;
        Animator bg_animator;

        Text total_money_value;
        Image total_money_progress;
        Text total_money_rank;
        Text iq_value;
        Text iq_rank;
        Image iq_progress;
        Node iq_up;
        Node iq_down;
        Text correct_answers_rate_value;
        Text correct_answers_rate_description;
        Image correct_answers_rate_progress;
        Text game_won_value;
        Text multiplayer_value;
        Image multiplayer_emoji;
        Image games_won_emoji;
        std::array<Sprite, 3> emoji_sprite_array; ///< For few, some and many wins.

        Node AppReviewDialog;
        Button rateDialogContinueButton;
        Node feedback_dialog;
        InputField feedbackMessage;
        InputField userEmail;
        std::vector<Node> stars;
    };

    explicit MainMenuManager(View view) : view(std::move(view)) {}

    // The start-up signals, in any order.
    void FirebseInitDone();
    void AdsLoad();
    /// Sent again after a change of language, which loads the menu again.
    void ParseDone();
    void PlayServicesDone();
    void PlayerDataLoaded();

    /// True while no dialog, shop or other screen covers the menu. Links and notifications that would open something
    /// of their own wait for it.
    static bool IsInFront() { return Instance && Instance->view.playButton.isReachable(); }

    void playerBackToMainMenu();
    void CheckPendingDeepLink();
    void AnimateBg();
    void ClosenoLongerSupportDialog();
    void OpenNoLongerSupportDialogURL();

    // Statistics
    void SetStatisticPanel();
    void SetMoneyScore();
    void SetDuelWon();
    void SetPlayerWins();
    void CalculateIQ();
    void CheckIQAchievement(int iq);
    /// Takes over the record's statistics, and its lifetime winnings where they are the larger.
    void SetStatisticFromDB(const PlayerData& record);

    // Rating and feedback
    /// Asks for a rating when it is due. True when it did, so that the caller shows no pop-up of its own.
    bool checkRate();
    void RateAppDialogShow();
    void RateAppDialogHide();
    void starsClick(int value);
    void ReviewDailogContinueButtonClick();
    void RateAppDialogMainExit();
    void SendFeedback();
    void RateAppDialogFeedBackClose();

    /// True from the end of the first load of the menu on.
    bool is_app_load = false;

private:
    void awake() override;
    void start() override;

    Routine EnsureFirebaseInitTimeout();
    void countSignal(const char* name, float share);
    void startGame();
    void LocalizationAndLoadUiTexts();
    void PerformLocalizationAndUiSetup();
    void LoadMainMenu();
    void applyGameMode();
    void offerFirstGame();
    Routine halfSecondDialogDelay(Node dialog);

    Routine waitToreview();
    Routine startReview();
    Routine startInAppReviewDirect();
    Routine reviewInApp(const char* shownEvent);
    void send() const;

    View view;

    bool isParse = false;
    bool isAdsLoading = false;
    bool isPlayServicesDone = false;
    bool isFirebseInitDone = false;
    bool isPlayerDataLoaded = false;
    bool FirstTimeAfterLoad = true;

    int ratedApp = 0;
    bool app_review_dialog_shown_in_in_current_session = false;
    RoutineHandle review;
    ErrorBlink errorBlink;
};
