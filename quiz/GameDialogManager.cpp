/*
 * Shows how a game ended, records its prize at once, and then runs the bonus draw on top.
 * GameEndDialogShow works out the amount and makes the offer; GetPrize or SkipBonus takes it, and
 * a draw counts up on screen before the end buttons appear. The extra money waits in unpaidBonus
 * until the buttons change over, or until finishBonus runs because the dialog goes away sooner, so
 * it is paid once. ResetDialog leaves everything ready for the next game.
 */
#include "quiz/GameDialogManager.h"

#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/LanguageManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsController.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "platform/engine/Random.h"
#include "progression/ShoppingManager.h"
#include "quiz/GameDialog.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "quiz/GameVariables.h"
#include "quiz/QuestionsProgressBar.h"
#include "shell/GPGSIds.h"
#include "shell/PlayServiceManager.h"
#include "shell/PlayerDataSaveManager.h"

#include <algorithm>

namespace {

Tween punch(const Node& target, float seconds) {
    return Tweens::punchScale(target, {0.2f, 0.2f}, seconds, 0, 2).ease(Ease::InOutQuad);
}

void logBonus(const std::string& bonus) {
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent("prize_bonus", {{"bonus", bonus}});
}

} // namespace

GameDialogManager::GameDialogManager(View view) : view(std::move(view)) {}

void GameDialogManager::awake() {
    Instance = this;
    listen(GameEvent::GAME_LEFT, &GameDialogManager::ResetDialog);
}

int GameDialogManager::multiplierForRoll(int roll) {
    // Takes the first pin whose highestRoll is not below the roll: 40 still gives 2, 41 gives 5,
    // and 97 to 99 give 100. The pins must therefore stay sorted by highestRoll. A roll beyond the
    // last one gets the last multiplier.
    const auto pin = std::ranges::lower_bound(bonusOdds, roll, {}, &Odds::highestRoll);
    return (pin != bonusOdds.end() ? *pin : bonusOdds.back()).multiplier;
}

// Gives the pin's position in the row, so 20 gives 3; a multiplier that no pin has gives 0.
int GameDialogManager::getMultiplicationIndex(int multiplier) {
    const auto pin = std::ranges::find(bonusOdds, multiplier, &Odds::multiplier);
    return pin != bonusOdds.end() ? static_cast<int>(pin - bonusOdds.begin()) : 0;
}

void GameDialogManager::GameEndDialogShow(GAME_END_STATE game_end_state) {
    using enum GAME_END_STATE;
    if (game_end_state == PLAYER_PLAY_NOW)
        return;

    money = GameManager::Instance->getMoneyByGameEndState(game_end_state);
    view.Confetti.setActive(game_end_state == GAME_WON);
    // Even a loss that pays something is presented as a failure, with the mistake button in place
    // of the share button.
    showOutcome(money > 0 && game_end_state != GAME_LOSE);

    if (game_end_state == NO_LOSE_GAME_END) {
        const int correct = QuestionsProgressBar::Instance->all_correct_answers_in_game;
        PlatformLog::info("all_correct_answers_in_game dialog: " + std::to_string(correct));
        setCaption(correct);
    } else if (game_end_state != GAME_WON) {
        // The question of the current level was not answered correctly, so a game that ends at
        // level 6 reports 5.
        setCaption(GameManager::Instance->current_lvl - 1);
    }

    // Counted first, so that the cloud record saved with the prize holds this game whole.
    if (game_end_state == GAME_LOSE)
        PrefsController::increaseStastistic(PrefsOptions::WRONG_ANSWERS_COUNT);
    if (money == GameVariables::topPrize) {
        PrefsController::increaseStastistic(PrefsOptions::WINS);
        if (PlayServiceManager::Instance)
            PlayServiceManager::Instance->UnlockAchievement(GPGSIds::achievement_win_1000000);
    }

    if (money > 0 || game_end_state == NO_LOSE_GAME_END) {
        isBonusAvailable();
        // The plain prize is recorded now, whether or not the bonus is taken; the draw later adds
        // only the increase.
        updateStatisticAndLeadboardsQuiet(money);
    } else {
        // Whatever an earlier game left hidden, there is a way on.
        view.MultiGroup.setActive(false);
        view.MultiplicaionButtonGroup.setActive(false);
        view.EndGameButtonGroup.setActive(true);
    }
    showDialog(true);
}

void GameDialogManager::showOutcome(bool isSuccess) const {
    const bool isTopPrize = money == GameVariables::topPrize;
    view.gameDialogWithMoney.setActive(money > 0);
    view.gameDialogNoMoney.setActive(money <= 0);
    view.ShareButton.setActive(isSuccess);
    view.MistakeButton.setActive(!isSuccess);
    view.ColdenCupImage.setActive(isTopPrize);
    view.CharterImage.setActive(!isTopPrize);
    view.no_money_zerro.setText(LocalizationManager::Instance->LongToCurrencyFormat(0));
    GameEndDialogSetMoney(money);

    if (isTopPrize)
        AudioManager::Instance->playWin();
    else if (isSuccess)
        AudioManager::Instance->playAchievement();
    else
        AudioManager::Instance->playLose();
}

void GameDialogManager::setCaption(int questions) const {
    LanguageManager& language = *LanguageManager::Instance;
    const std::string caption = Strings::format(language.GetTableTranslationText("game_over_with_level"), questions);
    view.correct_text_charter.setText(language.FixArabianIfNeed(caption));
}

void GameDialogManager::GameEndDialogSetMoney(std::int64_t amount) const {
    view.gameDialog->setPrize(LocalizationManager::Instance->LongToCurrencyFormat(amount));
}

void GameDialogManager::ResetDialog() {
    finishBonus();
    // A finished change of buttons leaves the bonus group at scale 0, and an interrupted one
    // leaves a group part-way, so both are put back.
    view.EndGameButtonGroup.setScale(view.button_group_scale);
    view.MultiplicaionButtonGroup.setScale(view.button_group_scale);
    bonus_multiplication = 1;
    view.GameDialogView.setActive(false);
    ShowTryAgainDialog(false);
    ShowUseLifelineDialog(false);
}

void GameDialogManager::showDialog(bool value) {
    bonus_multiplication = 1;
    const std::array colours{view.green, view.green, view.green, view.blue, view.blue, view.red};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // The list needs at least six pins, since at() throws for a missing one.
        const Graphic& pin = view.multiplication_pins_list.at(i);
        // Stopped first, or a running animation would overwrite the scale set next.
        Tweens::kill(pin);
        pin.setScale(1);
        pin.setColor(colours[i]);
    }
    view.GameDialogView.setActive(value);
    view.PrizeDialogBtn.setInteractable(value);
}

void GameDialogManager::HidePrizaDialog() {
    // Read before showDialog sets the multiplier back to 1.
    const bool wasDrawn = bonus_multiplication != 1;
    finishBonus();
    GameManager::Instance->CURRENT_GAME_END_STATE = GAME_END_STATE::PLAYER_PLAY_NOW;
    showDialog(false);
    if (!wasDrawn)
        logBonus("cancelled");
}

// Makes the offer rather than testing for one, and returns true in every case.
bool GameDialogManager::isBonusAvailable() {
    isBonusOffered = true;
    view.MultiGroup.setActive(true);
    view.MultiplicaionButtonGroup.setActive(true);
    view.MultiplicaionButtonGroup.setTakesInput(true);
    view.EndGameButtonGroup.setActive(false);
    return true;
}

/// True only once an offer: the bonus is drawn or skipped, never both and never twice.
bool GameDialogManager::takeBonusOffer() {
    view.MultiplicaionButtonGroup.setTakesInput(false);
    return std::exchange(isBonusOffered, false);
}

void GameDialogManager::GetPrize() {
    if (!takeBonusOffer())
        return;
    view.PrizeDialogBtn.setInteractable(false);
    bonus_multiplication = multiplierForRoll(Random::range(0, 100));

    GameManager& game = *GameManager::Instance;
    // Worked out again from the end state, so that state and the level must still be those of the
    // ended game. With a base of 1000 and a multiplier of 5 the total is 5000, of which 4000 is
    // still unpaid.
    const int base = static_cast<int>(game.getMoneyByGameEndState(game.CURRENT_GAME_END_STATE));
    const int total = base * bonus_multiplication;
    unpaidBonus = total - base;
    counting = startRoutine(countUp(base, total - base, 30));
    money = total;

    punch(view.PrizeTextObj, 0.4f);
    logBonus(std::to_string(bonus_multiplication));
}

Routine GameDialogManager::countUp(int base, int increase, int iterations) {
    // Twice over the whole row, then on to the drawn pin.
    const std::size_t drawn = getMultiplicationIndex(bonus_multiplication);
    // For the multiplier 20 the drawn index is 3, so the steps run from 0 to 15, and the last one
    // lands on 15 % 6 = 3.
    for (std::size_t step = 0; step <= 2 * bonusOdds.size() + drawn; ++step) {
        punch(view.multiplication_pins_list[step % bonusOdds.size()], 0.3f);
        co_await Seconds(0.1);
    }
    co_await Seconds(0.1);
    revealPin(view.multiplication_pins_list[drawn]);

    for (int step = 1; step <= iterations; ++step) {
        GameEndDialogSetMoney(base + increase / iterations * step);
        co_await Seconds(0.02);
    }
    // The steps use whole-number division: an increase of 100 over 30 steps adds 3 each time and
    // stops at 90, so the exact total is written last.
    GameEndDialogSetMoney(base + increase);
    showEndButtons();
}

void GameDialogManager::revealPin(const Graphic& pin) const {
    pin.setColor(view.gold);
    // The pin's bounce from the run may still be going; it is ended before the final one, after
    // which the pin stays at 1.1.
    Tweens::kill(pin);
    pin.setScale(1);
    punch(pin, 0.4f).onComplete([pin] { Tweens::scale(pin, 1.1f, 0.1f).ease(Ease::InOutQuad); });
    AudioManager::Instance->playBonusMoney();
}

void GameDialogManager::SkipBonus() {
    if (!takeBonusOffer())
        return;
    // Adds no money, but still checks the shop and saves.
    updateStatisticAndLeadboards(0);
    AudioManager::Instance->playClick();
    showEndButtons();
}

void GameDialogManager::showEndButtons() {
    // groupSwap holds whichever half of the change is running, so finishBonus can stop either.
    groupSwap = Tweens::scale(view.MultiplicaionButtonGroup, 0, 0.2f).ease(Ease::InOutQuad).onComplete([this] {
        view.MultiplicaionButtonGroup.setActive(false);
        view.EndGameButtonGroup.setActive(true);
        groupSwap = Tweens::scale(view.EndGameButtonGroup, 1, 0.2f).ease(Ease::InOutQuad);
        payBonus();
    });
}

void GameDialogManager::payBonus() {
    // The exchange empties the value, so a second call does nothing. An increase of 0 is still a
    // value and goes through.
    if (const auto increase = std::exchange(unpaidBonus, std::nullopt))
        updateStatisticAndLeadboards(*increase);
}

/// A dialog that goes away in the middle of the draw stops moving, and still pays what was drawn.
void GameDialogManager::finishBonus() {
    isBonusOffered = false;
    counting.stop();
    groupSwap.kill();
    payBonus();
}

// Records the game itself, both prize and level; a game without a prize is not recorded here.
void GameDialogManager::updateStatisticAndLeadboardsQuiet(std::int64_t amount) const {
    if (amount <= 0)
        return;
    PrefsController::increaseTotalScoreSingle(amount);
    PrefsController::SaveToGamesArray(GameManager::Instance->current_lvl);
    if (PlayerDataSaveManager::Instance)
        PlayerDataSaveManager::Instance->SaveToDatabase();
}

// Serves the bonus part. Unlike the quiet one it leaves the games array alone, so a drawn bonus
// does not list the game again.
void GameDialogManager::updateStatisticAndLeadboards(std::int64_t amount) const {
    if (amount > 0)
        PrefsController::increaseTotalScoreSingle(amount);
    if (ShoppingManager::Instance)
        ShoppingManager::Instance->CheckAvailableItemForPurchase();
    if (PlayerDataSaveManager::Instance)
        PlayerDataSaveManager::Instance->SaveToDatabase();
}
