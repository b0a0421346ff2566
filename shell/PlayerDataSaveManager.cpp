/*
 * Loads the player's saved game, weighs it against this device's statistics by the number of
 * answered questions, and writes the local values back. A load runs through open,
 * OnSavedGameOpened and OnSavedGameDataRead to CheckExstisPayerData; a save shares the first two
 * steps and ends in SaveGame, which refuses until a load has filled playerData. A load that fails,
 * or is skipped because nobody is signed in, still ends in LoadCompleted, which initializes the
 * currency and tells the menu.
 */
#include "shell/PlayerDataSaveManager.h"

#include "foundation/Log.h"
#include "foundation/PrefsController.h"
#include "foundation/StoredIntArray.h"
#include "progression/ChallengeManager.h"
#include "progression/CurrencyManager.h"
#include "shell/MainMenuManager.h"
#include "shell/PlayServiceManager.h"

using namespace PrefsOptions;
using Status = SavedGames::Status;

namespace {

// A missing PlayServiceManager counts as signed out.
bool isSignedIn() {
    return PlayServiceManager::Instance && PlayServiceManager::Instance->IsAuthenticated();
}

int localQuestionCount() {
    return PrefsController::getStastisticValue(QUESTION_COUNT);
}

} // namespace

void PlayerDataSaveManager::Initialize() {
    ChallengeManager::Instance->Initialized();
    LoadData();
}

void PlayerDataSaveManager::LoadData() {
    if (isSignedIn())
        return open(false);
    Log::D("LoadData: the player is not signed in");
    LoadCompleted();
}

void PlayerDataSaveManager::SaveToDatabase() {
    // When signed out the request is dropped, not queued for later.
    if (isSignedIn())
        open(true);
}

void PlayerDataSaveManager::SetOldPlayerGemsAdded(bool value) {
    // Changes the loaded copy only. The record that is written takes its flag from the wallet, in
    // getLocalData.
    if (playerData)
        playerData->OldPlayerGemsAdded = value;
    SaveToDatabase();
}

void PlayerDataSaveManager::ShowSelectUI() {
    SavedGames::get().showPicker({.title = "Select saved game", .maxListed = 5, .allowsDeleting = true},
                                 OnSavedGameSelected);
}

void PlayerDataSaveManager::open(bool saving) {
    // Each open carries its own purpose: an early save must not swallow the load that the menu waits for.
    SavedGames::get().open(SAVE_NAME, ResolveConflict,
                           guarded([this, saving](Status status, const SavedGames::Game& game) {
                               // Set when the answer arrives, not when the request leaves, because
                               // overlapping opens share this one field.
                               isSaving = saving;
                               OnSavedGameOpened(status, game);
                           }));
}

void PlayerDataSaveManager::ResolveConflict(const SavedGames::Resolver& resolver, const SavedGames::Game& original,
                                            const SavedGames::Bytes& originalData, const SavedGames::Game& unmerged,
                                            const SavedGames::Bytes& unmergedData) {
    // If just one version has data, it is chosen; if neither has, the unmerged one is.
    if (!originalData || !unmergedData)
        return resolver(originalData ? original : unmerged);
    const auto first = PlayerData::parse(*originalData);
    const auto second = PlayerData::parse(*unmergedData);
    // With 40 questions in the original and 55 in the other, the unmerged version is chosen. A
    // tie, or two unreadable records, keeps the original.
    resolver(second && (!first || second->TotalQuestion > first->TotalQuestion) ? unmerged : original);
}

void PlayerDataSaveManager::OnSavedGameOpened(Status status, const SavedGames::Game& game) {
    if (status != Status::Success) {
        Log::W(std::string("OnSavedGameOpened: failed with status = ") + SavedGames::nameOf(status));
        // Only a load has to report its end; a failed save stops at the warning.
        if (!isSaving)
            LoadCompleted();
    } else if (isSaving) {
        SaveGame(game);
    } else {
        SavedGames::get().read(
            game, guarded([this](Status result, const std::string& data) { OnSavedGameDataRead(result, data); }));
    }
}

void PlayerDataSaveManager::OnSavedGameDataRead(Status status, const std::string& data) {
    Log::D(std::string("OnSavedGameDataRead: status=") + SavedGames::nameOf(status));
    if (status == Status::Success) {
        // A saved game without data takes the local values, so that later saves are allowed.
        // Unreadable data leaves playerData empty, which keeps SaveGame from overwriting it.
        playerData = data.empty() ? getLocalData() : PlayerData::parse(data);
        if (!playerData)
            Log::E("The saved game is not a player record: it is left as it is, and nothing is restored");
        isCloudDataLoaded = true;
        CheckExstisPayerData();
    }
    // Comes after the check, so that restored values are in place before CurrencyManager is
    // initialized.
    LoadCompleted();
}

void PlayerDataSaveManager::CheckExstisPayerData() {
    if (!MainMenuManager::Instance || !CurrencyManager::Instance || !playerData)
        return;
    // Games played here while signed out are this device's own: a first sign-in must not take it for a fresh install.
    const bool firstRun = PrefsController::isFirstTime() == 0 && localQuestionCount() == 0;
    Log::D(firstRun ? "CheckExstisPayerData isFirstTime" : "CheckExstisPayerData isFirstTime false");
    // 120 questions in the saved game against 80 here restores the saved one. An equal or smaller
    // count, 0 against 0 included, sends the local values out instead.
    if (playerData->TotalQuestion > (firstRun ? 0 : localQuestionCount())) {
        isCloudDataRestored = true;
        MainMenuManager::Instance->SetStatisticFromDB(*playerData);
        CurrencyManager::Instance->SetCurencyFromPlayerData(getPlayerData());
    } else {
        SaveToDatabase();
    }
    PrefsController::setFirstTime();
}

void PlayerDataSaveManager::LoadCompleted() {
    if (CurrencyManager::Instance)
        CurrencyManager::Instance->Initialize();
    if (MainMenuManager::Instance)
        MainMenuManager::Instance->PlayerDataLoaded();
}

void PlayerDataSaveManager::SaveGame(const SavedGames::Game& game) const {
    if (!playerData)
        return Log::W("PlayerData is null when trying to save game");
    // playerData still holds what was loaded, so 80 local questions do not overwrite a record of
    // 120. Equal counts pass, since hearts and gems can change without a new question.
    if (localQuestionCount() < playerData->TotalQuestion)
        return;
    SavedGames::get().commit(game, getLocalData().text(), OnSavedGameDataWritten);
    if (ChallengeManager::Instance)
        ChallengeManager::Instance->Save();
}

// Reads the wallet through CurrencyManager::Instance, which must exist by the time a load or save
// gets here.
PlayerData PlayerDataSaveManager::getLocalData() {
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    return {
        .TotalMoney = PrefsController::getTotalMoneyWin(),
        .TotalQuestion = localQuestionCount(),
        .CorrectAnswers = PrefsController::getStastisticValue(CORRECT_ANSWERS_COUNT),
        .WrongAnswers = PrefsController::getStastisticValue(WRONG_ANSWERS_COUNT),
        .GamesTotal = PrefsController::getStastisticValue(GAMES_PLAYED),
        .Wins = PrefsController::getStastisticValue(WINS),
        .Last_iq = PrefsController::getLastIq(),
        .Games = StoredIntArray::GetIntArray(GAMES_ARRAY, 0, 5),
        .Hearts = wallet.GetExtraLifeCountinPrefs(),
        .Gems = wallet.GetGemsCountinPrefs(),
        .OldPlayerGemsAdded = wallet.IsOldPlayerGemsAdded(),
    };
}
