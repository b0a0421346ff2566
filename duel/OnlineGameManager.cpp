/*
 * Drives a duel by bus messages: a search resets the screen, the arrival of a player or bot begins
 * the duel, and a win, a loss, a lost connection or a departure ends it. The totals are kept as
 * numbers and written to their labels separately, so a label may lag behind its total. Beginning
 * and ending share one stop, which cancels the routines here, in the question manager and in the
 * answer animator. The game-over flag and the network controller's state together decide whether a
 * duel is running.
 */
#include "duel/OnlineGameManager.h"

#include "duel/AnswersIconManager.h"
#include "duel/BackOnlineGame.h"
#include "duel/DuelRules.h"
#include "duel/GameClient.h"
#include "duel/LocalPlayer.h"
#include "duel/NetworkController.h"
#include "duel/OnlineAnswerButtonAnimator.h"
#include "duel/OnlineGameEvent.h"
#include "duel/OnlineQuestionManager.h"
#include "duel/OnlineUIManager.h"
#include "duel/StatisticManager.h"
#include "duel/Timer.h"
#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/PrefsController.h"
#include "foundation/Toast.h"
#include "platform/Device.h"
#include "platform/Pictures.h"
#include "platform/Strings.h"
#include "platform/engine/Random.h"
#include "shell/PlayServiceManager.h"

#include <algorithm>
#include <limits>

namespace {

// The state has to be GameStarted before an arrival is broadcast; otherwise the handlers below
// drop the message.
bool hasOpponent() {
    return NetworkController::Instance->CURRENT_STATE == ONLINE_GAME_STATE::GameStarted;
}

} // namespace

void OnlineGameManager::awake() {
    using namespace OnlineGameEvent;
    Instance = this;
    listen(ONLINE_NEW_GAME_START_SEARCHING, &OnlineGameManager::NewGame);
    listen(ONLINE_GAME_NEXT_QUESTION, &OnlineGameManager::increaseCurrentLvl);
    listen(ONLINE_OPPONET_CONNECTED_ROOM, &OnlineGameManager::OpponentConected);
    listen(ONLINE_BOT_CONNECTED_ROOM, &OnlineGameManager::BotConnectedJob);
    listen(ONLINE_GAME_PLAYER_EXIT_ROOM, &OnlineGameManager::OpponentGiveUp);
    listen(ONLINE_GAME_WON, &OnlineGameManager::GameWon);
    listen(ONLINE_GAME_LOSE, &OnlineGameManager::GameLose);
    listen(ONLINE_GAME_DISCONNECTED, &OnlineGameManager::GameDisconnect);
}

// Makes one bot per difficulty, so a position in the list is a difficulty. currentBot points into
// this list, and adding bots later could move them and leave that pointer dangling.
void OnlineGameManager::CreateBots() {
    for (int difficulty = 0; difficulty < Bot::difficulties; ++difficulty)
        bots_list.push_back(Bot::invent(difficulty, view.bots_avatars_all));
}

void OnlineGameManager::NewGame() {
    FireBaseInit::Instance->SetUserProperty("multiplayer", "1");
    // Comes before the reset, so that no routine of an earlier duel writes over the fresh screen.
    stopDuel();
    resetUI();
    view.cancelGameButton.setActive(true);
    view.waitPanel.setActive(true);
    view.timerPanel.setActive(false);
    // The reset has just written zeros; the labels stay blank during the search until beginDuel
    // writes the totals again.
    view.playerScore.setText("");
    view.opponentScore.setText("");
    view.OnlineGameScreen.setActive(true);
    view.DuelMenuScreen.setActive(false);
    view.MainMenuScreen.setActive(false);
    view.playerName.setText(LocalPlayer::nickname());
    AudioManager::Instance->playClick();
}

void OnlineGameManager::resetUI() {
    resetScores();
    // beginDuel does not lower this flag, so a duel relies on the search before it having done so.
    GameOver = false;
    AnswersIconManager::Instance->resetUI();
    view.loseDialog.setActive(false);
    view.winDialog.setActive(false);
    OnlineQuestionManager::Instance->resetUI();
    OnlineAnswerButtonAnimator::Instance->resetUI();
    view.opponentPanel.setActive(false);
}

void OnlineGameManager::resetScores() {
    current_lvl = 0;
    playerScoreValue = 0;
    opponentScoreValue = 0;
    setPlayerScore();
    setOpponentScore();
}

void OnlineGameManager::OpponentConected(const std::string& nickname, const std::string& avatarAddress) {
    if (!hasOpponent())
        return;
    const std::string name = nickname.empty() ? "player" + std::to_string(Random::range(1, 99999)) : nickname;
    beginDuel(name, view.defaultOponentAvatar, false);
    // Has to follow beginDuel, whose stopDuel ends all routines of this object and would cancel
    // the download. The default picture shows in the meantime.
    startRoutine(LoadOpponentAvatar(PlayServiceManager::CutUrl(avatarAddress, '=')));
    FireBaseInit::Instance->LogEvent("multiplayer_new_game");
}

void OnlineGameManager::BotConnectedJob() {
    if (hasOpponent())
        BotConected();
}

void OnlineGameManager::BotConected() {
    // The first bot duel has no currentBot and must draw one. Later a roll of 0 to 3 keeps the
    // last bot, and a fresh draw may also land on the same one.
    const bool wantsRematch = currentBot && Random::range(0, 9) <= 3;
    if (!wantsRematch)
        currentBot = &bots_list.at(static_cast<std::size_t>(Random::range(0, Bot::difficulties)));
    beginDuel(currentBot->GetName(), currentBot->GetAvatar(), true);
    FireBaseInit::Instance->LogEvent("multiplayer_new_game_bot");
}

void OnlineGameManager::beginDuel(const std::string& name, const Sprite& avatar, bool againstBot) {
    // A player who was on the way in as the room closed takes the place of its bot.
    stopDuel();
    // Needed even after a search, since a player who replaces a bot must not inherit its rounds
    // and points.
    resetScores();

    view.cancelGameButton.setActive(false);
    view.waitPanel.setActive(false);
    view.opponentPanel.setActive(true);
    view.opponentName.setText(name);
    showOpponentAvatar(avatar);
    AudioManager::Instance->playBegin();
    view.timerPanel.setActive(true);
    Timer::Instance->Restart();
    Timer::Instance->Stop();
    // Comes after stopDuel, which switches the bot timer off.
    Timer::Instance->acvtivateBotTimer(againstBot);
    startRoutine(startFirstRound());
    PrefsController::increaseStastistic(PrefsOptions::DUEL_GAMES_PLAYED);
}

// Opens the cycle with a round's end that no round preceded: with level 0 and totals of 0 : 0 the
// question manager goes on to the first question.
Routine OnlineGameManager::startFirstRound() {
    co_await RealSeconds(1);
    Bus::broadcast(OnlineGameEvent::ONLINE_GAME_ROUND_IS_OVER);
    AudioManager::Instance->playMusic(true);
}

// Takes the address by value, because the routine goes on after the caller's string is gone.
Routine OnlineGameManager::LoadOpponentAvatar(std::string address) {
    if (address.empty())
        co_return;
    const Answer<Sprite> download;
    Pictures::download(address, download.callback());
    showOpponentAvatar(co_await download);
}

// An empty sprite, as for a download that brought no picture, falls back to the default one.
void OnlineGameManager::showOpponentAvatar(const Sprite& avatar) const {
    const Sprite& picture = avatar ? avatar : view.defaultOponentAvatar;
    view.opponentAvatar.setSprite(picture);
    AnswersIconManager::Instance->setOpponentAvatar(picture);
}

void OnlineGameManager::increasePlayerScore() {
    // The points are the timer's current reading, so the timer must be stopped but not yet
    // restarted when this is called.
    playerScoreinOneRound = getPlayerRoundScore();
    playerScoreValue += playerScoreinOneRound;
}

int OnlineGameManager::getPlayerRoundScore() const {
    return Timer::Instance->getTime();
}

void OnlineGameManager::setOpponentScore(int value) {
    // Keeps the value as it came, even when totalAfter takes it for the whole total.
    opponentScoreInOneRound = value;
    // The total is computed as a long long and capped at the largest int before the cast, so a
    // huge value cannot wrap round to a negative score.
    opponentScoreValue = static_cast<int>(
        std::min<long long>(DuelRules::totalAfter(opponentScoreValue, value), std::numeric_limits<int>::max()));
}

void OnlineGameManager::setPlayerScore() const {
    view.playerScore.setText(std::to_string(playerScoreValue));
}

void OnlineGameManager::setOpponentScore() const {
    view.opponentScore.setText(std::to_string(opponentScoreValue));
}

std::string OnlineGameManager::getScore() const {
    return Strings::format("{0} : {1}", playerScoreValue, opponentScoreValue);
}

std::string OnlineGameManager::getOpponentName() const {
    return view.opponentName.parsedText();
}

// Needs a bot duel to have begun, because currentBot is null until then. It stays set afterwards
// for a rematch, so a set pointer does not mean that the present opponent is a bot.
float OnlineGameManager::GetBotAnswerTime() const {
    return currentBot->GetAnswerBotTime(current_lvl);
}

void OnlineGameManager::BotAnswer() const {
    currentBot->BotAnswer(current_lvl, playerScoreValue, opponentScoreValue);
}

void OnlineGameManager::SetBackButtonInteractable(bool value) const {
    view.backOnlineGameListener->Interactable(value);
}

bool OnlineGameManager::isDuelRunning() const {
    return hasOpponent() && !GameOver;
}

void OnlineGameManager::GameWon() {
    endDuel();
    // Moves the state away from GameStarted, so a late arrival or disconnection message finds no
    // opponent and is ignored.
    NetworkController::Instance->gameOverState();
    OnlineUIManager::Instance->ShowWinDialog(false);
    PrefsController::increaseStastistic(PrefsOptions::DUEL_GAMES_WINS);
}

void OnlineGameManager::GameLose() {
    endDuel();
    NetworkController::Instance->gameOverState();
    OnlineUIManager::Instance->ShowLoseDialog(false);
    PrefsController::increaseStastistic(PrefsOptions::DUEL_GAMES_LOSE);
}

void OnlineGameManager::GameDisconnect() {
    // The closing pause has already raised GameOver, so a connection lost during it or after the
    // result does not count as another loss.
    if (!isDuelRunning())
        return;
    endDuel();
    NetworkController::Instance->gameOverState();
    OnlineUIManager::Instance->ShowLoseDialog(true);
    PrefsController::increaseStastistic(PrefsOptions::DUEL_GAMES_LOSE);
}

void OnlineGameManager::OpponentGiveUp() {
    // An opponent who leaves after the last round changes nothing: the closing pause goes on to the real result.
    if (!GameOver) {
        endDuel();
        OnlineUIManager::Instance->ShowWinDialog(true);
        PrefsController::increaseStastistic(PrefsOptions::DUEL_GAMES_WINS);
    }
    AudioManager::Instance->playMusic(false);
    // The room is left in either case; the closing pause can finish without it, since it works
    // from the totals held here.
    Rooms::get().leaveRoom();
}

void OnlineGameManager::stopDuel() {
    stopAllRoutines();
    // Only the timer may be absent here. The other managers must be awake before the first stop.
    if (Timer::Instance) {
        Timer::Instance->Stop();
        Timer::Instance->acvtivateBotTimer(false);
    }
    OnlineQuestionManager::Instance->stopCoroutine();
    GameClient::Instance->abandonRound();
    OnlineAnswerButtonAnimator::Instance->stopAllRoutines();
    // Stopping the animator's routines can cut a sequence short after it opened the buttons, so
    // they are closed explicitly.
    OnlineAnswerButtonAnimator::Instance->buttonInteractable(false);
    OnlineUIManager::Instance->showGiveUpDialog(false);
    AudioManager::Instance->playMusic(false);
}

void OnlineGameManager::endDuel() {
    // Raised before the stop, so that isDuelRunning already answers false to whatever runs during
    // it.
    GameOver = true;
    stopDuel();
}

void OnlineGameManager::ExitMainMenu() {
    Device::get().keepScreenAwake(false);
    leaveScreenFor(view.DuelMenuScreen);
}

void OnlineGameManager::ExitMainMenuDisconect() {
    leaveScreenFor(view.MainMenuScreen);
    Toast::Instance->ToastOnlineDisconect();
}

// The menu must be one of the three screens in the loop: the match is switched on and the others
// off, so a different node would leave all three dark.
void OnlineGameManager::leaveScreenFor(const Node& menu) {
    endDuel();
    OnlineAnswerButtonAnimator::Instance->Exit();
    for (const Node& screen : {view.OnlineGameScreen, view.DuelMenuScreen, view.MainMenuScreen})
        screen.setActive(screen == menu);
    StatisticManager::Instance->createStatistic();
}

void OnlineGameManager::ensureScreen() const {
    if (!view.OnlineGameScreen.activeSelf() && !view.DuelMenuScreen.activeSelf())
        view.MainMenuScreen.setActive(true);
}
