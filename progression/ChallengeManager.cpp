/*
 * Creates, restores and completes the daily challenge. The stored index chooses the preset to
 * create, and the stored ID remembers the index of the last creation; the index may be at most one
 * ahead, and each path that moves on checks this. Initialized repairs the index, then creates or
 * restores, and starts a routine that watches for the next day. Game results arrive through
 * singleCorrect and duelWon, which lower the goals, save them and let CheckChallenge complete the
 * challenge. Completion only locks the panel behind a countdown; the next challenge waits for a
 * change of day.
 */
#include "progression/ChallengeManager.h"

#include "foundation/FireBaseInit.h"
#include "foundation/PrefsController.h"
#include "platform/Calendar.h"
#include "platform/KeyValueStore.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "platform/engine/Random.h"
#include "shell/GPGSIds.h"
#include "shell/PlayServiceManager.h"

#include <algorithm>
#include <climits>

using namespace PrefsOptions;

namespace {

constexpr char currentIdKey[] = "CHALLENGE_CURRENT_ID";
constexpr char completedKey[] = "CHALLENGE_COMPLETED";
constexpr char rewardClaimedKey[] = "CHALLENGE_REWARD_CLAIMED";
constexpr char lastDateKey[] = "CHALLENGE_LAST_DATE";
constexpr char timestampKey[] = "CHALLENGE_TIMESTAMP";

// Also the default for a missing ID, which is how a first launch is recognized.
constexpr int neverCreated = -1;
constexpr int firstHardRow = 4;
constexpr int fallbackRow = 2;
constexpr int completionsBeforeAchievement = 10;
constexpr double dayCheckSeconds = 60;

KeyValueStore& store() {
    return KeyValueStore::get();
}

int currentId() {
    return store().getInt(currentIdKey, neverCreated);
}

int storedIndex() {
    return PrefsController::getStastisticValue(CHALLANGE_ACHIEVED);
}

void storeIndex(int index) {
    PrefsController::setStastistic(CHALLANGE_ACHIEVED, index);
}

/// One more, for a number from the store, which may be anything.
int after(int number) {
    // INT_MAX is returned unchanged, because signed overflow is undefined behaviour.
    return number == INT_MAX ? number : number + 1;
}

/// The index may be one ahead of the challenge created last, and no more.
bool runsAhead(int index, int id) {
    // With a last ID of 5, an index of 6 passes and 7 runs ahead. A negative ID gives nothing to
    // compare with, so the answer is then false.
    return id >= 0 && after(id) < index;
}

// The reward mark follows completion in both directions, so a completed challenge leaves no reward
// to claim.
void storeCompleted(bool completed) {
    store().setInt(completedKey, completed);
    store().setInt(rewardClaimedKey, completed);
    store().flush();
}

/// The day that the older form of the challenge's date names.
std::optional<DateTime> dateOfTimestamp() {
    const auto seconds = Strings::parseLong(store().getString(timestampKey));
    // A number that does not come back unchanged from DateTime is refused, just like text that is
    // no number.
    if (!seconds || DateTime::fromUnixSeconds(*seconds).unixSeconds() != *seconds)
        return std::nullopt;
    // Converted before the time of day is cut off, since the days are local: 23:30 UTC already
    // belongs to the next day two hours further east.
    return Calendar::toLocal(DateTime::fromUnixSeconds(*seconds)).date();
}

} // namespace

ChallengeManager::ChallengeManager(View view) : view(std::move(view)) {}

void ChallengeManager::awake() {
    Instance = this;
}

void ChallengeManager::update() {
    // The flag is cleared even when there is no challenge to complete. Goals of zero count as
    // reached, so CheckChallenge then takes the ordinary path.
    if (std::exchange(completeCurrentChallenge, false) && dailyСhallenge) {
        dailyСhallenge->SetMoneyToReach(0);
        dailyСhallenge->SetMultiplayerWins(0);
        CheckChallenge();
    }
    if (std::exchange(createNewChallengeTest, false))
        CreateNewChallenge();
}

void ChallengeManager::Initialized() {
    PlatformLog::info("Challenge Init!");
    MigrateDataIfNeeded();

    const DateTime today = Calendar::get().today();
    const DateTime lastDate = GetLastChallengeDate();
    const int id = currentId();
    const int achieved = storedIndex();
    PlatformLog::info(Strings::format("Last challenge ID: {0}, Current achieved: {1}", id, achieved));
    PlatformLog::info("Today: " + today.dateText() + ", Last challenge date: " + lastDate.dateText());

    if (runsAhead(achieved, id)) {
        PlatformLog::warning(Strings::format(
            "Detected incorrect challenge index increment. Current: {0}, should be: {1}", achieved, after(id)));
        // The local copy, achieved, keeps its old value, which does no harm below: an index that
        // runs ahead is at least 2, so the test for <= 0 fails either way.
        storeIndex(after(id));
    }

    if (IsNewDay(lastDate, today)) {
        PlatformLog::info("New day detected.");
        if (id == neverCreated) {
            PlatformLog::info("First launch detected, ensuring challenge index is 0.");
            // Set rather than raised, so that the first preset is not passed over.
            storeIndex(0);
        } else {
            PlatformLog::info("Processing end of previous day's challenge.");
            SafeIncrementChallengeIndex();
        }
        // An ID of 0 with an index of 0 is also the normal state of an uncompleted first day, so a
        // restart then creates challenge 0 again.
        CreateNewChallenge();
    } else if (id != neverCreated && achieved <= 0) {
        PlatformLog::info("IsNewDay was false, but CHALLANGE_ACHIEVED is <= 0 and not first launch. Resetting and "
                          "creating challenge 0.");
        storeIndex(0);
        CreateNewChallenge();
    } else if (id != neverCreated) {
        SetСhallengeFromLocalDB();
    }

    // Started after the branches above, where a new day has already had its date saved, so the
    // first check does not take the same day for new again.
    startRoutine(CheckChallengeTime());
    UpdateAttentionFlag();
}

// Once the date is saved under the new key, the check on that key ends all later calls at once.
void ChallengeManager::MigrateDataIfNeeded() {
    if (store().hasKey(lastDateKey))
        return;
    if (const auto date = dateOfTimestamp()) {
        SaveLastChallengeDate(*date);
        PlatformLog::info("Data migrated from old format: " + date->dateText());
    }
}

DateTime ChallengeManager::GetLastChallengeDate() {
    if (const auto date = DateTime::parse(store().getString(lastDateKey)))
        return date->date();
    if (const auto date = dateOfTimestamp())
        return *date;
    if (store().hasKey(timestampKey))
        PlatformLog::error("Error getting date from timestamp: it is not a time in seconds");
    // Yesterday makes today count as new, so a store without a usable date still gets a challenge.
    return Calendar::get().today().addDays(-1);
}

void ChallengeManager::SaveLastChallengeDate(DateTime date) {
    store().setString(lastDateKey, date.dateText());
    PlatformLog::info("Saved last challenge date: " + date.dateText());
    store().flush();
}

// A saved date in the future, as after the clock is set back, is not a new day; nothing is created
// until the calendar passes it.
bool ChallengeManager::IsNewDay(DateTime last, DateTime today) {
    return today.date() > last.date();
}

bool ChallengeManager::dayHasChanged() {
    return IsNewDay(GetLastChallengeDate(), Calendar::get().today());
}

// Take ID 3. Left open, its index 3 becomes 4. If completion has already made it 4, this makes it
// 5, and CreateNewChallenge brings it back to 4, so both cases lead to preset 4.
void ChallengeManager::SafeIncrementChallengeIndex() {
    const int id = currentId();
    const int index = storedIndex();
    if (!runsAhead(index, id)) {
        storeIndex(after(index));
        PlatformLog::info(Strings::format("Challenge index incremented from {0} to {1}", index, after(index)));
        return;
    }
    PlatformLog::warning(Strings::format(
        "Detected incorrect challenge index increment. Already have: {0}, but last ID: {1}. Should be: {2}", index, id,
        after(id)));
    storeIndex(after(id));
    PlatformLog::info(Strings::format("Challenge index corrected from {0} to {1}", index, after(id)));
}

// UpdateCountdownRoutine looks for the same change every second. Whichever sees it first saves the
// new date, and the other then finds no change.
Routine ChallengeManager::CheckChallengeTime() {
    while (true) {
        if (dayHasChanged()) {
            PlatformLog::info("New day detected in CheckChallengeTime, creating new challenge");
            SafeIncrementChallengeIndex();
            CreateNewChallenge();
        } else if (isCompleted()) {
            UpdateCountdownMessage();
        }
        co_await Seconds(dayCheckSeconds);
    }
}

void ChallengeManager::UpdateChallengeCompletedDescription() {
    UpdateCountdownMessage();
    // Repeated calls are normal, since each redraw of a completed challenge comes here; without
    // the stop, each would leave another routine running.
    countdown.stop();
    countdown = startRoutine(UpdateCountdownRoutine());
}

Routine ChallengeManager::UpdateCountdownRoutine() {
    while (isCompleted()) {
        if (dayHasChanged()) {
            SafeIncrementChallengeIndex();
            SaveLastChallengeDate(Calendar::get().today());
            PlatformLog::info("FORCED CREATION OF NEW CHALLENGE ON NEW DAY");
            CreateNewChallenge();
            co_return;
        }
        UpdateCountdownMessage();
        co_await Seconds(1);
    }
}

bool ChallengeManager::isCompleted() {
    return store().getInt(completedKey) == 1;
}

void ChallengeManager::CreateNewChallenge() {
    if (std::exchange(isCreatingNewChallenge, true)) {
        PlatformLog::info("CreateNewChallenge already running, skipping");
        return;
    }

    int index = storedIndex();
    // A completion and the end of its day have each raised the index.
    if (const int id = currentId(); runsAhead(index, id)) {
        PlatformLog::warning(Strings::format(
            "Detected incorrect increment before challenge creation. Current: {0}, but last ID: {1}. Should be: {2}",
            index, id, after(id)));
        index = after(id);
        storeIndex(index);
    }
    PlatformLog::info(Strings::format("Creating challenge with index: {0}", index));
    dailyСhallenge = CreateDailyChallenge(index);

    SaveLastChallengeDate(Calendar::get().today());
    // The ID now equals the index, so completion can raise the index once without running ahead.
    store().setInt(currentIdKey, index);
    PlatformLog::info(Strings::format("Saved current challenge ID: {0}", index));
    PlatformLog::info(Strings::format("Saved hearts reward: {0}", dailyСhallenge->hearts_reward));
    // Cleared before Save, which redraws the description: with today's date saved and the old flag
    // still set, it would show the countdown instead of the new goals.
    storeCompleted(false);

    Save();
    achivementCheck();
    UpdateChallengeIcon();
    UpdateHeartsRewardDisplay();
    isCreatingNewChallenge = false;
}

// Indexes 0 to 14 pick the row of that number, and 15 or more a random one from row 4 on. Only the
// local copy changes, so the stored index goes on counting.
DailyСhallenge ChallengeManager::CreateDailyChallenge(int index) const {
    constexpr int rows = DailyChallengePresets.size();
    if (index >= rows)
        index = Random::range(firstHardRow, rows);
    return CreateDailyСhallengeFromConfig(DailyChallengePresets[index < 0 ? fallbackRow : index]);
}

DailyСhallenge ChallengeManager::CreateDailyСhallengeFromConfig(const DailyChallengeConfig& config) const {
    DailyСhallenge challenge(config.moneyToReach, config.multiplayerWins, config.usingLifeline, config.heartsReward);
    challenge.SetHeartsReward(std::max(config.heartsReward, 1));
    PlatformLog::info(Strings::format("Created challenge with hearts reward: {0}", challenge.hearts_reward));
    UpdateHeartsRewardDisplay();
    return challenge;
}

// On a day already completed no challenge is built, so dailyСhallenge stays empty and the methods
// that report results have to test for it.
void ChallengeManager::SetСhallengeFromLocalDB() {
    const bool newDay = dayHasChanged();
    if (newDay || !isCompleted()) {
        dailyСhallenge.emplace(ChallengeData{
            .challenges_achieved = storedIndex(),
            .current_challenge_money_to_reach = PrefsController::getStastisticValue(CHALLANGE_MONEY_TO_REACH),
            .current_challenge_multiplayer_wins = PrefsController::getStastisticValue(CHALLANGE_MULTIPLAYER_WINS),
            .current_challenge_using_lifeline = PrefsController::getStastisticValue(CHALLANGE_USING_LIFELINE) != 0,
            .current_challenge_hearts_reward =
                std::clamp(PrefsController::getStastisticValue(CHALLANGE_HEARTS_REWARD), 1, 3),
        });
        if (newDay && !isCreatingNewChallenge) {
            CreateNewChallenge();
            return;
        }
        achivementCheck();
        CreateChallangeDescription();
    } else {
        UpdateChallengeCompletedDescription();
        achivementCheck();
    }
    UpdateChallengeIcon();
    UpdateHeartsRewardDisplay();
}

void ChallengeManager::singleCorrect(int prize, bool withoutLifelines) {
    if (!dailyСhallenge)
        return;
    // With using_lifeline set, any game counts; otherwise only one without lifelines. Prizes are
    // not added up: for a goal of 5000, prizes of 2000 and 3000 leave it open.
    if ((dailyСhallenge->using_lifeline || withoutLifelines) && prize >= dailyСhallenge->money_to_reach)
        dailyСhallenge->SetMoneyToReach(0);
    Save();
    CheckChallenge();
}

void ChallengeManager::duelWon() {
    // An absent goal is -1 and a finished one 0, and neither may be counted down further.
    if (!dailyСhallenge || dailyСhallenge->multiplayer_wins <= 0)
        return;
    dailyСhallenge->SetMultiplayerWins(dailyСhallenge->multiplayer_wins - 1);
    Save();
    CheckChallenge();
}

void ChallengeManager::Save() {
    if (!dailyСhallenge)
        return;
    dailyСhallenge->saveLocal();
    CreateChallangeDescription();
}

void ChallengeManager::CheckChallenge() {
    // Absent and reached goals look alike here. Preset 5 asks for 5000 and three duels, so it
    // completes only when both are down to 0. The stored flag keeps later results from completing
    // it twice.
    if (!isCompleted() && dailyСhallenge && dailyСhallenge->multiplayer_wins <= 0 &&
        dailyСhallenge->money_to_reach <= 0)
        NextChallenge();
}

// Needs a challenge in dailyСhallenge, which CheckChallenge has made sure of.
void ChallengeManager::NextChallenge() {
    view.dialog_animator.play("unburn_anim");
    dailyСhallenge->SetChallengeAchieved(after(dailyСhallenge->challenges_achieved));
    PrefsController::setStastistic(CHALLANGE_COMPLETED,
                                   after(PrefsController::getStastisticValue(CHALLANGE_COMPLETED)));
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent("daily_challenge_complete");
    achivementCheck();
    // Has to precede the panel calls: the countdown routine runs only while this flag is set, and
    // the icon is chosen by it.
    storeCompleted(true);

    UpdateChallengeCompletedDescription();
    UpdateChallengeIcon();
    UpdateHeartsRewardDisplay();
}

// Also called on creation and restoring, so an achievement earned while PlayServiceManager was
// absent gets another chance.
void ChallengeManager::achivementCheck() {
    if (PlayServiceManager::Instance &&
        PrefsController::getStastisticValue(CHALLANGE_COMPLETED) > completionsBeforeAchievement)
        PlayServiceManager::Instance->UnlockAchievement(GPGSIds::achievement_complete_10_challenges);
}
