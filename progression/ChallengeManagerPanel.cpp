/*
 * Fills the challenge panel with the open goals or, once they are completed, with a countdown to
 * midnight. It reads goals and completion from storage, so callers must save before they redraw.
 * Goals and countdown share one label, which is why the delayed alignment first checks what the
 * label shows.
 */
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsController.h"
#include "platform/Calendar.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "progression/ChallengeManager.h"
#include "progression/Countdown.h"

using namespace PrefsOptions;

namespace {

constexpr int mostDuelWins = 10;
constexpr int secondsShownAsZero = 3;
constexpr double alignmentDelaySeconds = 0.3;

std::string translated(const char* key) {
    return LanguageManager::Instance->GetTableTranslationText(key);
}

std::string highlighted(const std::string& text) {
    return "<color=#19A4FF>" + text + "</color>";
}

} // namespace

void ChallengeManager::CreateChallangeDescription() {
    if (!dayHasChanged() && isCompleted()) {
        UpdateChallengeCompletedDescription();
        return;
    }

    const int money = PrefsController::getStastisticValue(CHALLANGE_MONEY_TO_REACH);
    const bool lifelinesAllowed = PrefsController::getStastisticValue(CHALLANGE_USING_LIFELINE) != 0;
    int wins = PrefsController::getStastisticValue(CHALLANGE_MULTIPLAYER_WINS);
    // No preset asks for more than 10 duels, so a larger stored number is taken as invalid and
    // replaced.
    if (wins > mostDuelWins) {
        wins = 1;
        PrefsController::setStastistic(CHALLANGE_MULTIPLAYER_WINS, wins);
    }

    // Reached and absent goals are left out: 5000 with 3 duels gives two lines, and only the duels
    // remain once the prize is won.
    std::vector<std::string> goals;
    if (money > 0)
        goals.push_back(
            translated(lifelinesAllowed ? "challange_description_won" : "challange_description_no_life_line") +
            highlighted(" " + LocalizationManager::Instance->LongToCurrencyFormat(money)));
    if (wins > 0)
        goals.push_back(translated("challange_description_multiplayer") + highlighted(" " + std::to_string(wins)));
    SetDescriptionText(Strings::join(goals, "<br>"));
}

void ChallengeManager::SetDescriptionText(const std::string& text) {
    // Equal text is not enough, because UpdateCountdownMessage overwrites the label without
    // touching lastSetDescriptionText.
    if (text == lastSetDescriptionText && showsLastSetDescription())
        return;
    lastSetDescriptionText = text;
    view.challenge_description.setText(LanguageManager::Instance->FixArabic(text));
    view.challenge_description.rebuildLayout();
    startRoutine(UpdateTextAlignmentAfterDelay());
}

// The label holds the text after FixArabic, so the remembered text must go through it before
// comparing.
bool ChallengeManager::showsLastSetDescription() const {
    return view.challenge_description.text() == LanguageManager::Instance->FixArabic(lastSetDescriptionText);
}

Routine ChallengeManager::UpdateTextAlignmentAfterDelay() {
    co_await Seconds(alignmentDelaySeconds);
    // A newer text or the countdown may have replaced this one during the wait, and its alignment
    // must stand.
    if (!showsLastSetDescription()) {
        PlatformLog::info("Text changed while waiting, alignment update skipped");
        co_return;
    }

    int lines = view.challenge_description.lineCount();
    // No lines can mean that the layout is not ready, so it is rebuilt and counted once more at
    // the end of the frame.
    if (lines == 0) {
        co_await EndOfFrame();
        view.challenge_description.rebuildLayout();
        lines = view.challenge_description.lineCount();
    }
    alignDescription(lines > 1);
    PlatformLog::info(Strings::format("Text alignment updated. Lines: {0}", lines));
}

void ChallengeManager::alignDescription(bool toTop) const {
    view.challenge_description.setLook("alignedToTop", toTop);
}

void ChallengeManager::UpdateCountdownMessage() const {
    const std::string message = translated("challenge_completed_message");
    const std::string wording = message.empty() ? "Challenge completed!<br>New task due: " : message + "<br>";
    // Set directly, since the line break makes this message taller than one line.
    alignDescription(true);
    view.challenge_description.setText(
        LanguageManager::Instance->FixArabic(wording + highlighted(GetTimeLeftFormatted())));
}

int ChallengeManager::GetTimeLeftSeconds() {
    const TimeSpan left = Countdown::until(Calendar::get().today().addDays(1));
    // The cast drops fractions: 3.9 seconds becomes 3 and shows as 0, while 4.0 stays 4. Negative
    // values show as 0 too.
    const int seconds = static_cast<int>(left.totalSeconds());
    return seconds <= secondsShownAsZero ? 0 : seconds;
}

std::string ChallengeManager::GetTimeLeftFormatted() {
    return Countdown::clockText(TimeSpan::fromSeconds(GetTimeLeftSeconds()));
}

void ChallengeManager::UpdateChallengeIcon() const {
    // Read from the store, so the flag has to be written before this call.
    const bool open = !isCompleted();
    if (open)
        view.challenge_icon.setSprite(view.challenge_default_sprite);
    view.challenge_icon.setActive(open);
    view.challenge_lock_icon.setActive(!open);
    UpdateAttentionFlag();
}

void ChallengeManager::UpdateAttentionFlag() const {
    if (view.AttentionFlag)
        view.AttentionFlag.setActive(false);
}

void ChallengeManager::UpdateHeartsRewardDisplay() const {
    // A challenge pays nothing, so it shows no reward.
    HideAllHeartsRewardIcons();
}

void ChallengeManager::HideAllHeartsRewardIcons() const {
    for (const Node& icon : view.hearts_reward_icons)
        icon.setActive(false);
}
