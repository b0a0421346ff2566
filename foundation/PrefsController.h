#pragma once

#include "foundation/PrefsOptions.h"

#include <cstdint>
#include <string>
#include <vector>

/// Typed access to the player's stored settings, statistics and question cursors. Nothing is cached.
class PrefsController {
public:
    PrefsController() = delete;

    /// What `getLocalization` answers before the first language has been chosen.
    static constexpr char noLanguage[] = "no_language_selected";

    // Settings
    static void setSoundVolume(float value);
    static float getSoundVolume();
    static void setMusicVolume(float value);
    static float getMusicVolume();
    static void setAnimatedBackground(int value);
    static bool getAnimatedBackground();
    static void setVibro(int value);
    static bool getVibro();
    static void setTimer(int value);
    static bool getTimer();
    static void setNotifications(int value);
    static bool getNotifications();
    static void setChristmas(int value);
    static bool getChristmas();
    static void setLocalNewMode(int value);
    static bool getLocalNewMode();
    static void setDifficulty(int difficulty);
    static int getDifficulty();
    static void setDifficultyDialogShowen();
    static bool isDifficultyDialogShowen();
    static void setLocalization(const std::string& name);
    static std::string getLocalization();
    static void setVersionCode(const std::string& text);
    static std::string getVersionCode();

    // Counters, by a name from PrefsOptions
    static int getStastisticValue(const std::string& name);
    static std::string getStastisticString(const std::string& name);
    static void increaseStastistic(const std::string& name);
    static void setStastistic(const std::string& name, int value);

    // IQ estimate, 100 to 200
    static int GetIqValue();
    static std::string GetIQString();
    static void SaveToGamesArray(int level);
    static void SaveLastIq(int value);
    static int getLastIq();

    // Lifetime winnings
    static std::int64_t getTotalMoneyWin();
    static void increaseTotalScoreSingle(std::int64_t amount);
    static void setTotalScoreSingle(std::int64_t value);
    /// Writes every change to the disk at once. False when they could not be stored, as on a full disk.
    static bool saveNow();

    // Launches
    static void SaveToTimeArray(int hour);
    /// The hours of the last ten launches, oldest first.
    static std::vector<int> GetTimeArrayList();
    /// Those hours in runs of similar ones, the longest run first.
    static std::vector<std::vector<int>> GetSortCluster();
    static void increaseSessionsCount();
    static int getSessionsCount();
    static int getDailyLaunchCount();
    static void setInstallDate();
    static std::string getInstallDate();
    static void setFirstTime();
    static int isFirstTime();
    static void setFirstGame();
    static int isFirstGame();

    // Rating and hint dialogs
    static void playerRatedApp();
    static bool isPlayerRatedApp();
    static void setPlayerRateNever(int value);
    static bool getPlayerRateNever();
    static void increaseTrayAgainDialogShown();
    static int getTrayAgainDialogShown();
    static void setTrayAgainDialogShown(int value);
    static void setUseLifelineDialogShown();
    static bool ifUseLifelineDialogCanShow();

    // Identity, rooms, shop, analytics
    static void setUserID(const std::string& id);
    static std::string getUserID();
    static void setDuelWithFriendGeneratedRoomId(const std::string& id);
    static std::string getDuelWithFriendGeneratedRoomId();
    static void setDuelWithFriendLastRoomId(const std::string& id);
    static std::string getDuelWithFriendLastRoomId();
    static void setItemsJsonVersion(int version);
    static int getItemsJsonVersion();
    static void setUserProperty(const std::string& name, const std::string& value);
    static std::string getUserProperty(const std::string& name);

    // Question rotations. Levels and categories count from 0 to 14, a category's difficulty from 0 to 2.
    static void setDbVersion(int value);
    static int getDbVersion();
    static void setCategoryDbVersion(int version);
    static int getCategoryDbVersion();
    static int getAllQuestionsIndex(int level);
    static void SaveToAllQuestionsArrayIndexes(int level, int index);
    static int getBestQuestionsIndex(int level);
    static void SaveToBestQuestionsArray(int level, int index);
    static void SaveToQuestionsRandomArray(int level, const std::vector<int>& array);
    /// The entry of the level's shuffled order at its cursor. The caller checks it and advances the cursor.
    static int getQuestionNextRandomIndex(int level);
    static int getNewQuestionsShown(int group);
    static void setNewQuestionsCount(int group, int value);
    static int getNewEasyQuestionsCount();
    static void setNewEasyQuestionsCount(int value);
    static void saveKidsQuestionsRandomArray(const std::vector<int>& array);
    static std::vector<int> getKidsQuestionsRandomArray();
    static void setKidsQuestionsIndex(int index);
    static int getKidsQuestionsIndex();
    static void setCategoryQuestionsIndex(int category, int difficulty, int index);
    static int getCategoryQuestionsIndex(int category, int difficulty);
    static void SaveToCategoryQuestionsRandomArray(int category, int difficulty, const std::vector<int>& array);
    static std::vector<int> getCategoryQuestionsRandomArray(int category, int difficulty);
};
