/*
 * Fills the settings object from the remote configuration and builds its JSON defaults, both by
 * walking one table that ties a key to a member. The member's type picks the conversion:
 * `builtInDefaults` turns initial values into JSON, and `read` turns configured values into
 * members. A key may carry a hook that corrects settings right after it is read. The animation
 * speed is read as text with the table, then parsed and handed to a callback. Display timing
 * stands outside the table, as JSON text of its own, and is read last.
 */
#include "foundation/RemoteSettings.h"

#include "platform/RemoteConfig.h"
#include "platform/Strings.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace {

using DisplayTiming = RemoteSettings::DisplayTiming;

constexpr char animationSpeedKey[] = "game_animations_speed";
constexpr char adsCapKey[] = "ads_frequency_capping";
constexpr char displayTimingKey[] = "display_timing";

// `textOf` writes and `parseDisplayTiming` reads by this one list, so both use the same names. A
// timing member without a row here would be neither written nor read.
constexpr std::pair<const char*, int DisplayTiming::*> timingMembers[] = {
    {"classic_mode_show_ad_rewards_after", &DisplayTiming::classic_mode_show_ad_rewards_after},
    {"classic_mode_show_ad_interstitials_after", &DisplayTiming::classic_mode_show_ad_interstitials_after},
    {"all_modes_show_ad_interstitial_in_session_after",
     &DisplayTiming::all_modes_show_ad_interstitial_in_session_after},
    {"new_mode_show_ad_reward_after", &DisplayTiming::new_mode_show_ad_reward_after},
    {"new_mode_show_ad_interstitials_after", &DisplayTiming::new_mode_show_ad_interstitials_after},
    {"rate_dialog_show_in_session_after", &DisplayTiming::rate_dialog_show_in_session_after},
};

std::string textOf(const DisplayTiming& timing) {
    Json record = Json::object();
    for (const auto& [name, member] : timingMembers)
        record.set(name, timing.*member);
    return record.dump();
}

/// A member that the text leaves out keeps its initial value.
std::optional<DisplayTiming> parseDisplayTiming(const std::string& text) {
    // Empty text gives no timing at all, which is not the same as a timing with initial values.
    if (text.empty())
        return std::nullopt;
    const std::optional<Json> record = Json::parse(text);
    if (!record || !record->isObject())
        throw std::runtime_error("\"display_timing\" is not a JSON object");

    DisplayTiming timing;
    // The text {"rate_dialog_show_in_session_after": 3} gives 3 for that member and 0, 2, 1, 1, 2
    // for the others.
    for (const auto& [name, member] : timingMembers)
        timing.*member = (*record)[name].asInt(timing.*member);
    return timing;
}

void readValue(const RemoteConfig& config, const char* key, bool& setting) {
    setting = config.getBool(key);
}

void readValue(const RemoteConfig& config, const char* key, std::int64_t& setting) {
    setting = config.getLong(key);
}

void readValue(const RemoteConfig& config, const char* key, std::string& setting) {
    setting = config.getString(key);
}

// Lists travel as text. A text without integers replaces the initial list by an empty one.
void readValue(const RemoteConfig& config, const char* key, std::vector<int>& setting) {
    setting = RemoteSettings::parseStringToList(config.getString(key));
}

// For a list the plain overload below wins over this template; the other types convert to Json
// directly.
Json remoteForm(const auto& setting) {
    return setting;
}

// Gives the form that `parseStringToList` reads back: {10, 50} becomes "10,50".
Json remoteForm(const std::vector<int>& setting) {
    std::vector<std::string> pieces;
    pieces.reserve(setting.size());
    for (const int number : setting)
        pieces.push_back(std::to_string(number));
    return Strings::join(pieces, ",");
}

// Hangs on the key of the second cap, since a run after the first would come too early to correct
// the second. Only an exact 0 becomes 30.
void replaceZeroCaps(RemoteSettings& settings) {
    for (std::int64_t* cap : {&settings.AdsFrequencyCapping, &settings.AdsFrequencyCappingNewMode})
        if (*cap == 0)
            *cap = 30;
}

// Both 3 and -1 become 0, so later code meets only the three known modes after a reading.
void replaceUnknownReviewMode(RemoteSettings& settings) {
    if (settings.ReviewMode < 0 || settings.ReviewMode > 2)
        settings.ReviewMode = 0;
}

} // namespace

struct RemoteSettings::Key {
    template <class T>
    using Field = T RemoteSettings::*;

    const char* name;
    // The alternative held here selects the `readValue` overload, so a setting of a new type needs
    // both an alternative and an overload.
    std::variant<Field<bool>, Field<std::int64_t>, Field<std::string>, Field<std::vector<int>>> field;
    // Runs straight after its own key, when the keys further down still hold their former values.
    void (*afterRead)(RemoteSettings&) = nullptr;
};

// In reading order, which decides what a bad value leaves unread.
const std::vector<RemoteSettings::Key>& RemoteSettings::keys() {
    using S = RemoteSettings;
    static const std::vector<Key> all{
        {"show_difficulty_popup_on_start", &S::ShowDifficultyPopupOnStart},
        {"first_start_with_the_game", &S::FirstStartWithTheGame},
        {"main_menu_share_button_visible", &S::MainMenuWShareButtonVisible},
        {"notifications_days_array", &S::NotificationsDaysArray},
        {"simplification_limits", &S::SimplificationLimitsList},
        {"default_simplification_config", &S::DefaultSimplificationConfig},
        {adsCapKey, &S::AdsFrequencyCapping},
        {"ads_frequency_capping_new_mode", &S::AdsFrequencyCappingNewMode, replaceZeroCaps},
        {"new_mode_ads_fails_without_ads", &S::NewModeAdsFailWithoutAds},
        {"new_questions", &S::NewQuestions},
        {"easy_questions", &S::EasyQuestions},
        {"lifeline_panel_top_view", &S::LifelinePanelTopView},
        {"new_mode_off_on_switch", &S::NewModeOffOnSwitch},
        {"notification_channel_importance", &S::NotificationChannelImportance},
        {"start_with_default_newmode", &S::StartWithDefaultNewMode},
        {"no_longer_support", &S::NoLongerSupportURL},
        {"questions_simplification", &S::QuestionsSimplification},
        {"enable_try_again_popup", &S::EnableTryAgainPopup},
        {"enable_use_lifeline_popup", &S::EnableUseLifelinePopup},
        {"extra_life_count_first_time", &S::ExtraLifeCountFirstTime},
        {"gems_count_first_time", &S::GemsCountFirstTime},
        {"show_preview_question_in_ad_dialog", &S::ShowPreviewQuestionInAdDialog},
        {"show_bonus_dialog_on_second_launch", &S::ShowBonusDialogOnSecondLaunch},
        {"count_to_show_lose_ad_dialogue_in_one_game", &S::CountToShowLoseAdDialogueInOneGame},
        {"enable_gems_inapp_update", &S::EnableGemsInappUpdate},
        {"enable_categories_on_15th", &S::EnableCategoriesOn15th},
        {"explanation_config", &S::ExplanationConfig},
        {"explanation_dialog", &S::ExplanationDialog},
        {"disable_after_answer_dialog", &S::DisableAfterAnswerDialog},
        {"show_money_tree_in_answer_animation", &S::ShowMoneyTreeInAnswerAnimation},
        {"enable_game_events", &S::EnableGameEvents},
        {animationSpeedKey, &S::animationSpeedText},
        {"enable_onboarding", &S::EnableOnboarding},
        {"onboarding_blur_background", &S::OnboardingBlurBackground},
        {"events_notifications_images", &S::EventsNotificationsImages},
        {"disable_cleanup_ads_on_pause", &S::DisableCleanupAdsOnPause},
        {"review_mode", &S::ReviewMode, replaceUnknownReviewMode},
    };
    return all;
}

// The entries after the loop must stay after it: the loop has already entered 30 for the advert
// cap, which 60 then replaces.
Json RemoteSettings::builtInDefaults() {
    const RemoteSettings initial;
    Json defaults = Json::object();
    for (const Key& key : keys()) {
        Json value = std::visit([&](auto field) { return remoteForm(initial.*field); }, key.field);
        // Empty text gets no entry. `animationSpeedText` is skipped this way, and its default is
        // set below.
        if (value != Json(""))
            defaults.set(key.name, std::move(value));
    }

    // Where a default is not the initial value.
    defaults.set(adsCapKey, 60);
    defaults.set(animationSpeedKey, 1);
    // Entered as text because `read` fetches it with `getString`. The members not named here keep
    // their initial values, so the text holds 0, 5, 2, 1, 2, 5 in the order of `timingMembers`.
    defaults.set(displayTimingKey, textOf({.classic_mode_show_ad_interstitials_after = 5,
                                           .all_modes_show_ad_interstitial_in_session_after = 2}));
    return defaults;
}

void RemoteSettings::read(const RemoteConfig& config, const std::function<void(float)>& setAnimationSpeed) {
    for (const Key& key : keys()) {
        // An exception here ends the whole reading, so neither the speed nor the display timing is
        // updated then.
        std::visit([&](auto field) { readValue(config, key.name, this->*field); }, key.field);
        if (key.afterRead)
            key.afterRead(*this);
    }
    setAnimationSpeed(parseAnimationSpeed(animationSpeedText));
    // A malformed text throws before the assignment: the former timing stays, while the other
    // settings and the speed are already in place.
    ConfigDisplayTiming = parseDisplayTiming(config.getString(displayTimingKey));
}

std::vector<int> RemoteSettings::parseStringToList(std::string_view text) {
    std::vector<int> numbers;
    // The text "1,x,3" gives {1, 3}. Order and repeats are kept.
    for (const std::string& piece : Strings::split(text, ","))
        if (const std::optional<int> number = Strings::parseInt(piece))
            numbers.push_back(*number);
    return numbers;
}

float RemoteSettings::parseAnimationSpeed(std::string_view text) {
    // The text "1,2" counts as 1.2, while "5" ends as 1.3 and "0" as 0.9. The lower bound also
    // keeps out zero and negative speeds, by which no duration could sensibly be divided.
    const double speed = Strings::parseDouble(Strings::replace(text, ",", ".")).value_or(1);
    return static_cast<float>(std::clamp(speed, 0.9, 1.3));
}
