/*
 * Turns typed getters and setters into reads and writes of one key-value store; a getter's default
 * is what the player has before the first write. Integer arrays go through StoredIntArray, and
 * small helpers give them a usable length where it matters. A shuffled question order and the
 * cursor into it are separate entries. A change of the winnings also reaches the game and play
 * service managers if they exist. Flushing is explicit: setChristmas, setInstallDate and saveNow
 * do it, the other setters do not.
 */
#include "foundation/PrefsController.h"

#include "foundation/GameDifficulty.h"
#include "foundation/StoredIntArray.h"
#include "platform/Calendar.h"
#include "platform/KeyValueStore.h"
#include "platform/Strings.h"
#include "quiz/GameManager.h"
#include "shell/PlayServiceManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace PrefsOptions;

namespace {

constexpr char languageKey[] = "language";
constexpr char installTimeKey[] = "InstallTime";
constexpr float defaultVolume = 0.8f;
// Used both for a player who has not chosen yet and in place of a number that setDifficulty does
// not accept.
constexpr int defaultDifficulty = static_cast<int>(::GAME_DIFFICULTY::Adaptive);

KeyValueStore& store() {
    return KeyValueStore::get();
}

// The limits are tested before the addition because signed overflow is undefined behaviour. For
// int, 2147483647 plus 1 stays 2147483647, and a negative b stops at the minimum in the same way.
template <class Integer>
Integer saturatingSum(Integer a, Integer b) {
    using Limits = std::numeric_limits<Integer>;
    if (b > 0 && a > Limits::max() - b)
        return Limits::max();
    if (b < 0 && a < Limits::min() - b)
        return Limits::min();
    return a + b;
}

/// Exactly `count` slots. A shorter array is damaged and reads as the default.
std::vector<int> slots(const char* key, int defaultValue, int count) {
    std::vector<int> values = StoredIntArray::GetIntArray(key, defaultValue, count);
    if (std::ssize(values) < count)
        values.clear();
    // After the clear this fills every slot with the default. An array that is too long keeps its
    // first `count` values instead.
    values.resize(count, defaultValue);
    return values;
}

/// Never empty, but a cloud save may have stored another length than five.
std::vector<int> gameResults() {
    const std::vector<int> results = StoredIntArray::GetIntArray(GAMES_ARRAY);
    // GetIqValue divides by the size and SaveToGamesArray writes through the smallest element, so
    // neither may receive an empty array.
    return results.empty() ? std::vector<int>(5, 0) : results;
}

std::vector<int> launchHours() {
    // The value -1 marks a slot without a launch, which GetTimeArrayList later drops.
    return slots(TIMES_ARRAY, -1, 10);
}

/// More than three standard deviations from the mean of a cluster that has at least two hours.
bool liesOutside(const std::vector<int>& cluster, int hour) {
    // One hour has no spread to measure against, so the second hour of a cluster is accepted
    // whatever it is.
    if (cluster.size() < 2)
        return false;
    double sum = 0;
    double squares = 0;
    for (const double member : cluster) {
        sum += member;
        squares += member * member;
    }
    const auto count = static_cast<float>(cluster.size());
    const float mean = static_cast<float>(sum) / count;
    // The deviation is the root of the mean square minus the squared mean. For the hours 8 and 10
    // that is 82 - 81, so 1 around a mean of 9: 12 still belongs, 13 lies outside. Two equal hours
    // give 0, and then every different hour lies outside.
    const float deviation = std::sqrt(static_cast<float>(squares) / count - mean * mean);
    return std::abs(mean - static_cast<float>(hour)) > deviation * 3;
}

std::vector<int> levelCursors(const char* key) {
    // One slot for each level from 0 to 14. A damaged array puts all levels back to cursor 0.
    return slots(key, 0, 15);
}

void saveLevelCursor(const char* key, int level, int index) {
    // All fifteen cursors share one stored array, so changing one means reading, replacing and
    // writing the whole. A level outside 0 to 14 makes `at` throw std::out_of_range before
    // anything is written.
    std::vector<int> cursors = levelCursors(key);
    cursors.at(level) = index;
    StoredIntArray::SetIntArray(key, cursors);
}

// Level 3 gives "QUESTIONS_RANDOM_ARRAY_INDICES_3". Saved orders are found only under this exact
// text, as with the keys in PrefsOptions.
std::string levelOrderKey(int level) {
    return "QUESTIONS_RANDOM_ARRAY_INDICES_" + std::to_string(level);
}

// Groups 2 and 3 have counters of their own; any other number shares the counter of group 1.
const char* newQuestionsKey(int group) {
    switch (group) {
    case 2:
        return NEW_QUESTIONS_SHOW_DIFFICULTY_2;
    case 3:
        return NEW_QUESTIONS_SHOW_DIFFICULTY_3;
    default:
        return NEW_QUESTIONS_SHOW_DIFFICULTY_1;
    }
}

// Category first, difficulty second: category 4 at difficulty 2 gives
// "CATEGORY_QUESTIONS_INDEX_4_2". Swapping them would mix up saved cursors, and categoryOrderKey
// has to keep the same order.
std::string categoryCursorKey(int category, int difficulty) {
    return Strings::format("CATEGORY_QUESTIONS_INDEX_{0}_{1}", category, difficulty);
}

std::string categoryOrderKey(int category, int difficulty) {
    return Strings::format("CATEGORY_QUESTIONS_RANDOM_ARRAY_{0}_{1}", category, difficulty);
}

} // namespace

void PrefsController::setSoundVolume(float value) {
    store().setFloat(GAME_SOUNDS_VOLUME, value);
}

float PrefsController::getSoundVolume() {
    return store().getFloat(GAME_SOUNDS_VOLUME, defaultVolume);
}

void PrefsController::setMusicVolume(float value) {
    store().setFloat(GAME_MUSIC_VOLUME, value);
}

float PrefsController::getMusicVolume() {
    return store().getFloat(GAME_MUSIC_VOLUME, defaultVolume);
}

void PrefsController::setAnimatedBackground(int value) {
    store().setInt(GAME_BG_ANIM, value);
}

bool PrefsController::getAnimatedBackground() {
    // On until switched off, since a missing entry reads as 1 and any value but 0 counts as on.
    return store().getInt(GAME_BG_ANIM, 1) != 0;
}

void PrefsController::setVibro(int value) {
    store().setInt(SETTINGS_VIBRO, value);
}

bool PrefsController::getVibro() {
    return store().getInt(SETTINGS_VIBRO, 1) != 0;
}

void PrefsController::setTimer(int value) {
    store().setInt(SETTINGS_TIMER, value);
}

bool PrefsController::getTimer() {
    return store().getInt(SETTINGS_TIMER) != 0;
}

void PrefsController::setNotifications(int value) {
    store().setInt(GAME_NOTIFICATIONS, value);
}

bool PrefsController::getNotifications() {
    // Only exactly 1 counts as on here, while the other switches accept any value but 0.
    return store().getInt(GAME_NOTIFICATIONS, 1) == 1;
}

void PrefsController::setChristmas(int value) {
    store().setInt(CHRISTMAS, value);
    // Flushed at once, unlike the other settings.
    store().flush();
}

bool PrefsController::getChristmas() {
    return store().getInt(CHRISTMAS, 1) != 0;
}

void PrefsController::setLocalNewMode(int value) {
    store().setInt(NO_LOSE_MODE, value);
}

bool PrefsController::getLocalNewMode() {
    return store().getInt(NO_LOSE_MODE) != 0;
}

void PrefsController::setDifficulty(int difficulty) {
    // The accepted range runs from 0 to Kids, and a number outside it, such as -1, is stored as
    // Adaptive. A difficulty added after Kids would need this bound moved.
    const bool known = difficulty >= 0 && difficulty <= static_cast<int>(::GAME_DIFFICULTY::Kids);
    store().setInt(PrefsOptions::GAME_DIFFICULTY, known ? difficulty : defaultDifficulty);
}

int PrefsController::getDifficulty() {
    return store().getInt(PrefsOptions::GAME_DIFFICULTY, defaultDifficulty);
}

void PrefsController::setDifficultyDialogShowen() {
    store().setInt(GAME_DIFFICULTY_DIALOG_SHOWEN, 1);
}

bool PrefsController::isDifficultyDialogShowen() {
    return store().getInt(GAME_DIFFICULTY_DIALOG_SHOWEN) != 0;
}

void PrefsController::setLocalization(const std::string& name) {
    store().setString(languageKey, name);
}

std::string PrefsController::getLocalization() {
    return store().getString(languageKey, noLanguage);
}

void PrefsController::setVersionCode(const std::string& text) {
    store().setString(GAME_VERSION_CODE, text);
}

std::string PrefsController::getVersionCode() {
    return store().getString(GAME_VERSION_CODE, "0");
}

int PrefsController::getStastisticValue(const std::string& name) {
    // This one counter reads as 1 before its first write, the others as 0. Because
    // increaseStastistic starts from the value read here, its first increase stores 2.
    return store().getInt(name, name == CHALLANGE_USING_LIFELINE ? 1 : 0);
}

std::string PrefsController::getStastisticString(const std::string& name) {
    return std::to_string(store().getInt(name));
}

void PrefsController::increaseStastistic(const std::string& name) {
    // A counter at the largest int stays there instead of turning negative.
    setStastistic(name, saturatingSum(getStastisticValue(name), 1));
}

void PrefsController::setStastistic(const std::string& name, int value) {
    store().setInt(name, value);
}

int PrefsController::GetIqValue() {
    const std::vector<int> results = gameResults();
    float sum = 0;
    for (const int result : results)
        sum += static_cast<float>(result);
    // An average of 14 or more gives 200, and 0 gives 100. For the results 0, 0, 7, 14, 14 the
    // average is 7, which is 50 percent of 14, so the answer is 150. The cast drops any fraction.
    const float average = sum / static_cast<float>(results.size());
    return 100 + static_cast<int>(std::clamp(average / 14 * 100, 0.0f, 100.0f));
}

std::string PrefsController::GetIQString() {
    return std::to_string(GetIqValue());
}

void PrefsController::SaveToGamesArray(int level) {
    // Has to run before the array changes, so that getLastIq answers with the estimate from before
    // this game.
    SaveLastIq(GetIqValue());
    // The new result replaces the smallest one even when it is lower still. With 2, 5, 7, 9, 11
    // stored, level 4 puts 3 in place of 2, and level 2 would put 1 there. Sorting afterwards
    // means the array does not record the order of play.
    std::vector<int> results = gameResults();
    *std::ranges::min_element(results) = level - 1;
    std::ranges::sort(results);
    StoredIntArray::SetIntArray(GAMES_ARRAY, results);
}

void PrefsController::SaveLastIq(int value) {
    store().setInt(LAST_IQ, value);
}

int PrefsController::getLastIq() {
    return store().getInt(LAST_IQ);
}

std::int64_t PrefsController::getTotalMoneyWin() {
    // The total is kept as decimal text, which can hold every 64-bit amount. When that text yields
    // no number, the separate int entry supplies the total; setTotalScoreSingle writes only the
    // text.
    return Strings::parseLong(store().getString(TOTAL_MONEY_WIN_LONG)).value_or(store().getInt(TOTAL_MONEY_WIN));
}

void PrefsController::increaseTotalScoreSingle(std::int64_t amount) {
    // By the time the achievement check runs, the new total is stored and the play service manager
    // has been called. The sum saturates, so a huge win cannot wrap into a negative total.
    setTotalScoreSingle(saturatingSum(getTotalMoneyWin(), amount));
    if (GameManager::Instance)
        GameManager::Instance->CheckMoneyAchievement();
}

void PrefsController::setTotalScoreSingle(std::int64_t value) {
    store().setString(TOTAL_MONEY_WIN_LONG, std::to_string(value));
    // The total is stored first and regardless of the manager, which may not exist yet.
    if (PlayServiceManager::Instance)
        PlayServiceManager::Instance->sendToLeadbordSingle();
}

bool PrefsController::saveNow() {
    // Both steps come before the question whether the store is behind, so the answer covers the
    // changes made up to this call.
    store().flush();
    store().commit();
    return !store().isBehind();
}

void PrefsController::SaveToTimeArray(int hour) {
    // A window of ten that moves by one: the oldest slot leaves at the front and the new hour
    // enters at the back. After a first launch at 9 it holds nine times -1 and then 9. The erase
    // relies on launchHours returning ten slots.
    std::vector<int> hours = launchHours();
    hours.erase(hours.begin());
    hours.push_back(hour);
    StoredIntArray::SetIntArray(TIMES_ARRAY, hours);
}

std::vector<int> PrefsController::GetTimeArrayList() {
    std::vector<int> hours = launchHours();
    std::erase_if(hours, [](int hour) { return hour < 0; });
    return hours;
}

std::vector<std::vector<int>> PrefsController::GetSortCluster() {
    // Begins with one empty run, so `back` is valid from the start and the result has at least one
    // run, an empty one when no launch is stored.
    std::vector<std::vector<int>> clusters(1);
    for (const int hour : GetTimeArrayList()) {
        // An hour is compared with the latest run only, so a habit that returns opens a new run.
        // The hours 9, 9, 20, 20, 9 become {9, 9}, {20, 20} and {9}.
        if (liesOutside(clusters.back(), hour))
            clusters.emplace_back();
        clusters.back().push_back(hour);
    }
    // The stable sort keeps runs of equal length in the order in which they happened.
    std::ranges::stable_sort(clusters, std::greater{}, &std::vector<int>::size);
    return clusters;
}

void PrefsController::increaseSessionsCount() {
    increaseStastistic(SESSIONS_COUNT);
    const std::string today = Calendar::get().now().dateText();
    // The reset comes before the increase below, so the first launch on a new date leaves the
    // daily count at 1 and the second at 2. Dates are compared only for being different, not for
    // being later.
    if (store().getString(LAST_LAUNCH_DATE) != today) {
        store().setString(LAST_LAUNCH_DATE, today);
        store().setInt(DAILY_LAUNCH_COUNT, 0);
    }
    increaseStastistic(DAILY_LAUNCH_COUNT);
}

int PrefsController::getSessionsCount() {
    return store().getInt(SESSIONS_COUNT);
}

int PrefsController::getDailyLaunchCount() {
    return store().getInt(DAILY_LAUNCH_COUNT);
}

void PrefsController::setInstallDate() {
    store().setString(installTimeKey, Calendar::get().now().text());
    store().flush();
}

std::string PrefsController::getInstallDate() {
    return store().getString(installTimeKey);
}

void PrefsController::setFirstTime() {
    store().setInt(GAME_FIRST_TIME_OPEN, 1);
}

int PrefsController::isFirstTime() {
    // Gives back the mark itself: 1 means that setFirstTime has already been called. isFirstGame
    // reads its own mark in the same sense.
    return store().getInt(GAME_FIRST_TIME_OPEN);
}

void PrefsController::setFirstGame() {
    store().setInt(GAME_FIRST_GAME, 1);
}

int PrefsController::isFirstGame() {
    return store().getInt(GAME_FIRST_GAME);
}

void PrefsController::playerRatedApp() {
    store().setInt(PLAYER_RATED_APP, 1);
}

bool PrefsController::isPlayerRatedApp() {
    return store().getInt(PLAYER_RATED_APP) != 0;
}

void PrefsController::setPlayerRateNever(int value) {
    store().setInt(PLAYER_RATE_APP_NEVER, value);
}

bool PrefsController::getPlayerRateNever() {
    return store().getInt(PLAYER_RATE_APP_NEVER) != 0;
}

void PrefsController::increaseTrayAgainDialogShown() {
    increaseStastistic(TRAY_AGAIN_DIALOG_SHOWN);
}

void PrefsController::setTrayAgainDialogShown(int value) {
    store().setInt(TRAY_AGAIN_DIALOG_SHOWN, value);
}

int PrefsController::getTrayAgainDialogShown() {
    return store().getInt(TRAY_AGAIN_DIALOG_SHOWN);
}

void PrefsController::setUseLifelineDialogShown() {
    store().setInt(USE_LIFELINE_DIALOG_SHOWN, 1);
}

bool PrefsController::ifUseLifelineDialogCanShow() {
    // Needs at least one counted game, and answers false for good once setUseLifelineDialogShown
    // has stored its mark.
    return store().getInt(GAMES_PLAYED) > 0 && store().getInt(USE_LIFELINE_DIALOG_SHOWN) == 0;
}

void PrefsController::setUserID(const std::string& id) {
    store().setString(GAME_USER_ID, id);
}

std::string PrefsController::getUserID() {
    return store().getString(GAME_USER_ID);
}

void PrefsController::setDuelWithFriendGeneratedRoomId(const std::string& id) {
    store().setString(DUEL_WITH_FRIEND_GENERATED_ROOM_ID, id);
}

std::string PrefsController::getDuelWithFriendGeneratedRoomId() {
    return store().getString(DUEL_WITH_FRIEND_GENERATED_ROOM_ID);
}

void PrefsController::setDuelWithFriendLastRoomId(const std::string& id) {
    store().setString(DUEL_WITH_FRIEND_LAST_ROOM_ID, id);
}

std::string PrefsController::getDuelWithFriendLastRoomId() {
    return store().getString(DUEL_WITH_FRIEND_LAST_ROOM_ID);
}

void PrefsController::setItemsJsonVersion(int version) {
    store().setInt(ITEMS_VERSION, version);
}

int PrefsController::getItemsJsonVersion() {
    return store().getInt(ITEMS_VERSION);
}

void PrefsController::setUserProperty(const std::string& name, const std::string& value) {
    // The name serves directly as the store key, so it must differ from the keys in PrefsOptions
    // or the two would share an entry.
    store().setString(name, value);
}

std::string PrefsController::getUserProperty(const std::string& name) {
    return store().getString(name, "unknown");
}

void PrefsController::setDbVersion(int value) {
    store().setInt(QUESTIONS_DB_VERSION, value);
}

int PrefsController::getDbVersion() {
    return store().getInt(QUESTIONS_DB_VERSION);
}

void PrefsController::setCategoryDbVersion(int version) {
    store().setInt(CATEGORY_DB_VERSION, version);
}

int PrefsController::getCategoryDbVersion() {
    return store().getInt(CATEGORY_DB_VERSION);
}

int PrefsController::getAllQuestionsIndex(int level) {
    // Reads the whole cursor array for one entry. A level outside 0 to 14 throws
    // std::out_of_range.
    return levelCursors(ALL_QUESTIONS_ARRAY_INDICES).at(level);
}

void PrefsController::SaveToAllQuestionsArrayIndexes(int level, int index) {
    saveLevelCursor(ALL_QUESTIONS_ARRAY_INDICES, level, index);
}

int PrefsController::getBestQuestionsIndex(int level) {
    return levelCursors(BEST_QUESTIONS_ARRAY_INDICES).at(level);
}

void PrefsController::SaveToBestQuestionsArray(int level, int index) {
    saveLevelCursor(BEST_QUESTIONS_ARRAY_INDICES, level, index);
}

void PrefsController::SaveToQuestionsRandomArray(int level, const std::vector<int>& array) {
    StoredIntArray::SetIntArray(levelOrderKey(level), array);
}

int PrefsController::getQuestionNextRandomIndex(int level) {
    // A negative cursor is raised to 0, because the remainder below is computed in the unsigned
    // type of the size and a negative number would turn into a huge one.
    const int cursor = std::max(getAllQuestionsIndex(level), 0);
    const std::vector<int> order = StoredIntArray::GetIntArray(levelOrderKey(level));
    // The remainder wraps a cursor that has run past the end: with the order 7, 3, 9 and cursor 4,
    // 4 % 3 is 1 and the answer is 3. Without a stored order the cursor itself is the answer.
    return order.empty() ? cursor : order[cursor % order.size()];
}

int PrefsController::getNewQuestionsShown(int group) {
    return store().getInt(newQuestionsKey(group));
}

void PrefsController::setNewQuestionsCount(int group, int value) {
    store().setInt(newQuestionsKey(group), value);
}

void PrefsController::setNewEasyQuestionsCount(int value) {
    store().setInt(NEW_EASY_QUESTIONS_COUNT, value);
}

int PrefsController::getNewEasyQuestionsCount() {
    return store().getInt(NEW_EASY_QUESTIONS_COUNT);
}

void PrefsController::saveKidsQuestionsRandomArray(const std::vector<int>& array) {
    // Saves the order alone. To begin a new order at its front, the caller also resets the cursor
    // with setKidsQuestionsIndex.
    StoredIntArray::SetIntArray(KIDS_QUESTIONS_RANDOM_ARRAY, array);
}

std::vector<int> PrefsController::getKidsQuestionsRandomArray() {
    return StoredIntArray::GetIntArray(KIDS_QUESTIONS_RANDOM_ARRAY);
}

void PrefsController::setKidsQuestionsIndex(int index) {
    store().setInt(KIDS_QUESTIONS_INDEX, index);
}

int PrefsController::getKidsQuestionsIndex() {
    return store().getInt(KIDS_QUESTIONS_INDEX);
}

void PrefsController::setCategoryQuestionsIndex(int category, int difficulty, int index) {
    store().setInt(categoryCursorKey(category, difficulty), index);
}

int PrefsController::getCategoryQuestionsIndex(int category, int difficulty) {
    return store().getInt(categoryCursorKey(category, difficulty));
}

void PrefsController::SaveToCategoryQuestionsRandomArray(int category, int difficulty, const std::vector<int>& array) {
    // The cursor of this category and difficulty keeps its value, so a new order continues at the
    // old position unless setCategoryQuestionsIndex is called too.
    StoredIntArray::SetIntArray(categoryOrderKey(category, difficulty), array);
}

std::vector<int> PrefsController::getCategoryQuestionsRandomArray(int category, int difficulty) {
    // The array comes back without the length repair that the level cursors get, so the caller
    // checks for an empty or short order before indexing.
    return StoredIntArray::GetIntArray(categoryOrderKey(category, difficulty));
}
