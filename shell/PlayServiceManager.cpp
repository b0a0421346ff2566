/*
 * Signs the player in to game services and carries scores, achievements and the avatar between
 * them and the menus. A silent sign-in runs when the component starts and a manual one on request;
 * success in either leads to LogInSuccess, which loads the three scores. An action that needs an
 * account waits in task_after_login until a manual sign-in succeeds, and is dropped when the
 * dialog closes. Answers arrive later through callbacks, so the score fields keep their previous
 * values until then.
 */
#include "shell/PlayServiceManager.h"

#include "duel/AnswersIconManager.h"
#include "duel/PrivateRoomManager.h"
#include "foundation/PrefsController.h"
#include "foundation/Toast.h"
#include "foundation/ui/AvatarWreath.h"
#include "platform/Pictures.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "progression/ShoppingManager.h"
#include "shell/DeepLinkHandler.h"
#include "shell/GPGSIds.h"
#include "shell/MainMenuButtonManager.h"
#include "shell/MainMenuManager.h"

#include <climits>

using namespace GPGSIds;

namespace {

// Does nothing while there is no main menu, since an answer from the service can arrive at such a
// time.
void refreshStatistics() {
    if (MainMenuManager::Instance)
        MainMenuManager::Instance->SetStatisticPanel();
}

} // namespace

void PlayServiceManager::Startup() {
    PlatformLog::info("PlayServiceManager manager starting...");
    managerStatus = ManagerStatus::Started;
}

void PlayServiceManager::Activate() {
    GameServices::get().activate();
    GameServices::get().signInSilently(guarded([this](bool success) { ProcessAuthentication(success); }));
    // Does not wait for the sign-in above: the routine polls isInit, which LogInSuccess sets.
    startRoutine(LoadPlayerAvatars(true));
}

void PlayServiceManager::ProcessAuthentication(bool success) {
    PlatformLog::info(success ? "Login success" : "Login failed");
    if (success)
        return LogInSuccess();
    // A silent failure brings up no dialog or toast, but the menu still has to learn that loading
    // is over. isInit stays false, so the avatar routine goes on waiting for a manual sign-in.
    refreshStatistics();
    LoadFinished();
}

void PlayServiceManager::LogInWithUI() {
    GameServices::get().activate();
    GameServices::get().signIn(
        guarded([this](GameServices::SignInStatus status) { ManuallyProcessAuthentication(status); }));
}

void PlayServiceManager::ManuallyProcessAuthentication(GameServices::SignInStatus status) {
    if (status != GameServices::SignInStatus::Success) {
        PlatformLog::info("Login failed");
        // Closing the dialog also discards the action waiting behind it, so it cannot run after
        // some later sign-in.
        GoogleGamesDialogActive(false);
        Toast::Instance->ToastOnlineDisconect();
        return LoadFinished();
    }
    LogInSuccess();
    // While a routine is still running the waiting action, a second success does not start it
    // again.
    if (task_after_login && !runningTask.isRunning())
        runningTask = startRoutine(runAfterLogin(task_after_login));
}

void PlayServiceManager::LogInSuccess() {
    isInit = true;
    loadScoreDuelsWins();
    loadScoreSingle();
    loadScoreOnline();
    // Stored so that GetUserId can still return this id when nobody is signed in.
    PrefsController::setUserID(GetUserId());
    LoadFinished();
}

void PlayServiceManager::LoadFinished() {
    if (MainMenuManager::Instance)
        MainMenuManager::Instance->PlayServicesDone();
}

bool PlayServiceManager::IsAuthenticated() const {
    // The order matters: get() is reached only when isServed() holds.
    return GameServices::isServed() && GameServices::get().player();
}

std::string PlayServiceManager::GetUserId() const {
    const std::string id = IsAuthenticated() ? GameServices::get().player()->id : "";
    return id.empty() ? PrefsController::getUserID() : id;
}

std::string PlayServiceManager::GetUserName() const {
    return IsAuthenticated() ? GameServices::get().player()->name : "";
}

void PlayServiceManager::GoogleGamesDialogActive(bool value) {
    if (view.googleGamesDialog)
        view.googleGamesDialog.setActive(value);
    // Opening the dialog keeps the waiting action, and closing it with none waiting leaves nothing
    // to undo. Past this point the action is given up: its routine is stopped and the step
    // cleared.
    if (value || !task_after_login)
        return;
    runningTask.stop();
    task_after_login = nullptr;
    if (DeepLinkHandler::Instance->isDeepLink)
        PrivateRoomManager::Instance->ShowRoomConnectionBlockUI(false);
}

void PlayServiceManager::ShowAchievementsUI() {
    const Step show = [] { GameServices::get().showAchievements(); };
    IsAuthenticated() ? show() : promptFor(show);
}

void PlayServiceManager::ShowLeaderboards() {
    const Step show = [] { GameServices::get().showLeaderboards(); };
    IsAuthenticated() ? show() : promptFor(show);
}

void PlayServiceManager::openDuelScreenTask() {
    promptFor([] { MainMenuButtonManager::Instance->openDuelTask(); });
}

void PlayServiceManager::ContinueConnectToRoomByDeepLink() {
    promptFor([] { MainMenuButtonManager::Instance->ConnectionToRoomByDeepLinkTask(); });
}

void PlayServiceManager::promptFor(Step step) {
    // Opening leaves task_after_login alone, so the step can be stored afterwards. A newer step
    // replaces one that is still waiting.
    GoogleGamesDialogActive(true);
    task_after_login = std::move(step);
}

// Takes the step by value: closing the dialog at the end clears task_after_login, and the routine
// must not depend on that field while it runs.
Routine PlayServiceManager::runAfterLogin(Step step) {
    co_await EndOfFrame();
    step();
    GoogleGamesDialogActive(false);
}

void PlayServiceManager::loadScoreDuelsWins() {
    loadScore(leaderboard_duels_won, [this](const std::string& entry) {
        // Text that does not parse as an int leaves the previous count in place.
        score_duels = Strings::parseInt(entry).value_or(score_duels);
        refreshDuelWins();
    });
}

void PlayServiceManager::refreshDuelWins() const {
    if (MainMenuManager::Instance)
        MainMenuManager::Instance->SetDuelWon();
    if (view.wreath)
        view.wreath->wreathCreate(score_duels);
}

void PlayServiceManager::loadScoreSingle() {
    loadScore(leaderboard_corvantiskes, [this](const std::string& entry) {
        score_single = Strings::parseLong(entry).value_or(score_single);
        if (MainMenuManager::Instance)
            MainMenuManager::Instance->SetMoneyScore();
        if (ShoppingManager::Instance)
            ShoppingManager::Instance->UpdateItemsView();
    });
}

void PlayServiceManager::loadScoreOnline() {
    loadScore(leaderboard_duels_score,
              [this](const std::string& entry) { score_online = Strings::parseInt(entry).value_or(score_online); });
}

void PlayServiceManager::loadScore(const char* leaderboard, std::function<void(const std::string&)> take) {
    // When signed out, `take` is not called at all and the score stays as it was. A missing entry
    // reaches `take` as an empty string.
    if (IsAuthenticated())
        GameServices::get().loadScore(
            leaderboard, guarded([take](const std::optional<std::string>& entry) { take(entry.value_or("")); }));
}

void PlayServiceManager::sendToLeadbordSingle() {
    // Reports the lifetime total, not the latest win, so nothing has to be added up here.
    report(leaderboard_corvantiskes, PrefsController::getTotalMoneyWin());
    loadScoreSingle();
}

void PlayServiceManager::sendToLeadbordOnline(int score) {
    // Widened before the addition, so that the sum cannot overflow an int. With 300 loaded and a
    // duel worth 120, 420 is reported.
    report(leaderboard_duels_score, std::int64_t{score} + score_online);
    loadScoreOnline();
}

void PlayServiceManager::sendToLeadbordDuelWins(int value) {
    report(leaderboard_duels_won, value);
}

void PlayServiceManager::report(const char* leaderboard, std::int64_t score) const {
    if (IsAuthenticated())
        GameServices::get().reportScore(leaderboard, score, [](bool success) {
            PlatformLog::info(Strings::format("Leaderboard update success: {0}", success));
        });
}

void PlayServiceManager::increaseLeaderbordDuels() {
    if (!IsAuthenticated())
        return;
    // Counts from the loaded score and stops at INT_MAX instead of overflowing. From 4 wins, 5 is
    // reported and kept, and since 5 % 5 is 0 the last achievement below advances too; from 5
    // wins, 6 does not advance it.
    const int wins = score_duels < INT_MAX ? score_duels + 1 : INT_MAX;
    sendToLeadbordDuelWins(wins);
    // Requested again on each win, whereas the four achievements below advance by one step.
    UnlockAchievement(achievement_beginner);
    for (const char* id : {achievement_intermediate, achievement_fighter, achievement_master, achievement_legend})
        increaseAchv(id);
    score_duels = wins;
    refreshDuelWins();
    if (score_duels % 5 == 0)
        increaseAchv(achievement_online_mode_god);
}

void PlayServiceManager::UnlockAchievement(const std::string& id) const {
    if (IsAuthenticated())
        GameServices::get().unlock(id);
}

void PlayServiceManager::increaseAchv(const std::string& id) const {
    if (IsAuthenticated())
        GameServices::get().increment(id, 1);
}

std::string PlayServiceManager::GetAvatarURL() const {
    return IsAuthenticated() ? GameServices::get().player()->imageUrl : "";
}

void PlayServiceManager::LoadPlayerAvatar() {
    if (!isAvatarLoaded)
        startRoutine(LoadPlayerAvatars(false));
}

Routine PlayServiceManager::LoadPlayerAvatars(bool needLoadMenu) {
    // Polls twice a second until a sign-in has succeeded; LoadMenu, started at the end, waits just
    // as long.
    while (!isInit)
        co_await RealSeconds(0.5);
    if (IsAuthenticated()) {
        Answer<Sprite> download;
        // Drops the first '=' of the address and what follows it. An address without one stays
        // whole, because find then returns npos.
        Pictures::download(CutUrl(GetAvatarURL(), '='), download.callback());
        const Sprite picture = co_await download;
        // A failed download shows the default picture and leaves the flag false, so that
        // LoadPlayerAvatar can try again.
        isAvatarLoaded = static_cast<bool>(picture);
        showAvatar(isAvatarLoaded ? picture : view.default_avatar);
    }
    if (needLoadMenu)
        startRoutine(LoadMenu());
}

void PlayServiceManager::showAvatar(const Sprite& picture) const {
    AnswersIconManager::Instance->setPlayerAvatar(picture);
    for (const Image& avatar : {view.avatar1, view.avatar2, view.avatar3})
        avatar.setSprite(picture);
}

Routine PlayServiceManager::LoadMenu() {
    co_await RealSeconds(0.1);
    refreshStatistics();
    LoadFinished();
}
