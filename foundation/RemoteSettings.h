#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Json;
class RemoteConfig;

/// What a publisher can change without a release. Each setting holds its initial value until the remote ones are read.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): one object, its settings in the order they are read
class RemoteSettings {
public:
    /// After how many games adverts and the rate dialog appear.
    struct DisplayTiming {
        int classic_mode_show_ad_rewards_after = 0;
        int classic_mode_show_ad_interstitials_after = 2;
        int all_modes_show_ad_interstitial_in_session_after = 1;
        int new_mode_show_ad_reward_after = 1;
        int new_mode_show_ad_interstitials_after = 2;
        int rate_dialog_show_in_session_after = 5;

        bool operator==(const DisplayTiming&) const = default;
    };

    /// The comma-separated pieces that are integers.
    static std::vector<int> parseStringToList(std::string_view text);
    /// From 0.9 to 1.3, with a decimal point or comma; 1 for what is no number.
    static float parseAnimationSpeed(std::string_view text);

    std::string NoLongerSupportURL = "null";
    std::int64_t AdsFrequencyCapping = 30;
    std::int64_t AdsFrequencyCappingNewMode = 30;
    std::int64_t NewModeAdsFailWithoutAds = 1;
    bool QuestionsSimplification = true;
    std::vector<int> SimplificationLimitsList{45, 65, 75, 85};
    std::vector<int> DefaultSimplificationConfig{10, 50};
    std::vector<int> NotificationsDaysArray{1, 2, 3, 4, 6, 8, 10, 14, 30};
    bool NewQuestions = false;
    bool EasyQuestions = true;
    bool LifelinePanelTopView = false;
    bool FirstStartWithTheGame = true;
    bool StartWithDefaultNewMode = false;
    bool NewModeOffOnSwitch = true;
    bool MainMenuWShareButtonVisible = false;
    std::int64_t NotificationChannelImportance = 4;
    bool EnableTryAgainPopup = false;
    bool EnableUseLifelinePopup = false;
    bool ShowDifficultyPopupOnStart = false;
    std::int64_t ExtraLifeCountFirstTime = 1;
    std::int64_t GemsCountFirstTime = 20;
    bool ShowPreviewQuestionInAdDialog = true;
    bool ShowBonusDialogOnSecondLaunch = false;
    std::int64_t CountToShowLoseAdDialogueInOneGame = 2;
    bool EnableGemsInappUpdate = false;
    bool EnableCategoriesOn15th = false;
    /// The access key of the completion service: never log or store it.
    std::string ExplanationConfig;
    bool ExplanationDialog = true;
    /// 1 skips the dialog after correct answers, 2 after every answer.
    std::int64_t DisableAfterAnswerDialog = 0;
    bool ShowMoneyTreeInAnswerAnimation = true;
    bool EnableGameEvents = true;
    bool EnableOnboarding = false;
    bool OnboardingBlurBackground = false;
    bool EventsNotificationsImages = false;
    bool DisableCleanupAdsOnPause = false;
    /// 0: the rate dialog leads to the in-app review; 1: to the store page; 2: the review replaces the dialog.
    std::int64_t ReviewMode = 0;
    std::optional<DisplayTiming> ConfigDisplayTiming = DisplayTiming{};

protected:
    /// What the service answers for a key that the publisher does not set.
    static Json builtInDefaults();

    /// Throws at the first value of the wrong kind; the settings before it keep what was read.
    void read(const RemoteConfig& config, const std::function<void(float)>& setAnimationSpeed);

private:
    struct Key;
    static const std::vector<Key>& keys();

    std::string animationSpeedText;
};
