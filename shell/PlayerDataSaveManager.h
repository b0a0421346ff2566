#pragma once

#include "platform/SavedGames.h"
#include "platform/engine/Component.h"
#include "shell/PlayerData.h"

/// Keeps the player's record in a saved game, so that it survives a reinstall or a new device. It is read once a run,
/// and only a run that has read it writes it.
class PlayerDataSaveManager : public Manager<PlayerDataSaveManager> {
public:
    static constexpr char SAVE_NAME[] = "corvantiske_quiz_save_data";

    void Initialize();
    void LoadData();
    /// Asks for the local values to be written to the saved game.
    void SaveToDatabase();

    const PlayerData* getPlayerData() const { return playerData ? &*playerData : nullptr; }
    bool GetOldPlayerGemsAdded() const { return playerData && playerData->OldPlayerGemsAdded; }
    void SetOldPlayerGemsAdded(bool value);
    void ShowSelectUI();

    /// The version with more answered questions wins, and one that can be read wins over one that cannot.
    static void ResolveConflict(const SavedGames::Resolver& resolver, const SavedGames::Game& original,
                                const SavedGames::Bytes& originalData, const SavedGames::Game& unmerged,
                                const SavedGames::Bytes& unmergedData);

    /// The record as it was loaded; later writes do not replace it.
    std::optional<PlayerData> playerData;
    bool isCloudDataLoaded = false;
    /// The loaded record replaced this device's statistics, so its wallet is the one to keep as well.
    bool isCloudDataRestored = false;

private:
    void awake() override { Instance = this; }

    void open(bool saving);
    void OnSavedGameOpened(SavedGames::Status status, const SavedGames::Game& game);
    void OnSavedGameDataRead(SavedGames::Status status, const std::string& data);
    static void OnSavedGameDataWritten(SavedGames::Status, const SavedGames::Game&) {}
    static void OnSavedGameSelected(SavedGames::Status, const SavedGames::Game&) {}
    void CheckExstisPayerData();
    static void LoadCompleted();
    void SaveGame(const SavedGames::Game& game) const;
    static PlayerData getLocalData();

    bool isSaving = false;
};
