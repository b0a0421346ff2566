/*
 * Offers the player a choice of category, spins the cards to new ones and passes the pick on to
 * the game. The two opening methods set isCategoryDialogActiveFromGame, which playOn reads to tell
 * a next level from a new game, and then share OpenCategoryDialog. awaitsPick is true from the
 * opening until a pick, a close or GAME_LEFT, and taps and rerolls count only in that time. Picks
 * are counted in the key-value store, and these counts make the ranking from which chooseCards
 * draws.
 */
#include "quiz/CategoryManager.h"

#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "platform/KeyValueStore.h"
#include "platform/PlatformLog.h"
#include "platform/engine/Random.h"
#include "progression/CurrencyManager.h"
#include "progression/GemsManager.h"
#include "quiz/AnswerButtonAnimator.h"
#include "quiz/CategoryButton.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "quiz/QuestionsManager.h"

#include <algorithm>

namespace {

std::string pickCountKey(const Category& category) {
    return CategoryManager::CATEGORY_STATISTIC_KEY + std::to_string(category.id);
}

int pickCount(const Category& category) {
    return KeyValueStore::get().getInt(pickCountKey(category));
}

} // namespace

CategoryManager::CategoryManager(View view) : view(std::move(view)) {}

void CategoryManager::awake() {
    Instance = this;
    listen(GameEvent::GAME_LEFT, &CategoryManager::dismiss);
}

// The ranking must hold at least four entries, since each card removes one. Four random cards come
// up in 1/2 of the cases, two favourites in 1/2 * 1/4 = 1/8, and one favourite in the remaining
// 3/8.
std::array<Category, CategoryManager::cardCount> CategoryManager::chooseCards(std::vector<Category> ranking) {
    // What is on a card leaves the ranking, so nothing shows twice and the front is always the favourite left.
    const auto take = [&](int rank) {
        Category taken = ranking[rank];
        ranking.erase(ranking.begin() + rank);
        return taken;
    };
    const auto takeAny = [&] { return take(Random::range(0, static_cast<int>(ranking.size()))); };

    // The first two cards are drawn before any favourite is taken. If the ranking is A B C D E and
    // they draw A and D, the favourites left for the last two cards are B and C.
    std::array<Category, cardCount> cards{takeAny(), takeAny()};
    if (Random::value() >= 0.5f) {
        cards[2] = takeAny();
        cards[3] = takeAny();
    } else if (Random::value() < 0.25f) {
        cards[2] = take(0);
        cards[3] = take(0);
    } else {
        // The upper bound is exclusive, so this gives 2 or 3 and the other of the two places gets
        // the random card.
        const int favourite = Random::range(2, 4);
        cards[favourite] = take(0);
        cards[favourite == 2 ? 3 : 2] = takeAny();
    }
    return cards;
}

void CategoryManager::OpenCategoryDialogStartGame() {
    isCategoryDialogActiveFromGame = false;
    OpenCategoryDialog();
}

void CategoryManager::OpenCategoryDialogFromGameLevel() {
    isCategoryDialogActiveFromGame = true;
    OpenCategoryDialog();
}

void CategoryManager::OpenCategoryDialog() {
    // Cards with nothing on them would leave the player no way on.
    if (view.categories.empty()) {
        PlatformLog::error("Category <4");
        playOn(std::nullopt);
        return;
    }
    view.categoryDialogButtonText.setText(LanguageManager::Instance->GetTranslationText("re_roll_button_txt") +
                                          " <sprite=0>" + std::to_string(CurrencyManager::Instance->ReRollCost));
    // After this loop each card has a category, even when there are too few for a spin.
    // ClickCategoryButton relies on that when it reads the card's category without a test.
    for (CategoryButton* card : view.categoryButtons) {
        // A card keeps its category, but the language may have changed since it was last shown.
        if (const auto kept = card->GetCategory())
            card->SetCategory(*kept);
        else
            card->CreateFirstRandomCategory();
    }
    RerollCategoryListView(true);

    awaitsPick = true;
    view.categoryDialog.setActive(true);
    view.categoryDialog.component<UIDialogAnimator>()->Show();
}

void CategoryManager::CloseCategoryDialog() {
    awaitsPick = false;
    view.categoryDialog.component<UIDialogAnimator>()->Hide();
}

// Unlike CloseCategoryDialog, this hides the dialog at once, without its animation, and stops
// reels that are still running.
void CategoryManager::dismiss() {
    awaitsPick = false;
    view.categoryDialog.setActive(false);
    for (CategoryButton* card : view.categoryButtons)
        card->stopSpin();
}

bool CategoryManager::IsCategoryDialogActive() const {
    return view.categoryDialog.activeInHierarchy();
}

void CategoryManager::ClickCategoryButton(const CategoryButton& categoryButton) {
    // A pick clears awaitsPick, so a second tap while the dialog closes does nothing. A card whose
    // reel has stopped can be picked while others still spin.
    if (!awaitsPick || categoryButton.isSpinning())
        return;
    const bool isPaid = categoryButton.IsCurencyCategory();
    if (isPaid && CurrencyManager::Instance->CheckIfNotEnoughGems(paidCardPrice))
        return;

    const Category category = *categoryButton.GetCategory();
    // Comes after the gem check, so a pick that was refused for lack of gems does not raise the
    // count.
    KeyValueStore::get().setInt(pickCountKey(category), pickCount(category) + 1);
    KeyValueStore::get().flush();

    playOn(category);
    CloseCategoryDialog();
    if (isPaid)
        GemsManager::Instance->UseOneGem("select_category");
}

void CategoryManager::playOn(const std::optional<Category>& category) const {
    if (isCategoryDialogActiveFromGame) {
        // The category is stored before the next level is asked for. An empty value means that no
        // category was picked.
        QuestionsManager::Instance->current_category_for_question = category;
        AnswerButtonAnimator::Instance->NextLevelTask();
    } else if (category) {
        GameManager::Instance->StartGameWithCategory(*category);
    } else {
        GameManager::Instance->StartGame();
    }
}

void CategoryManager::RerollCategoryWithButtonClick() {
    CurrencyManager* wallet = CurrencyManager::Instance;
    // The gem check stands last, so it is made only when a reroll is otherwise possible.
    if (!awaitsPick || !wallet || !GemsManager::Instance || wallet->CheckIfNotEnoughGems(wallet->ReRollCost))
        return;
    RerollCategoryListView(true);
    GemsManager::Instance->UseOneGem("reroll_category");
}

const Category& CategoryManager::GetRandomCategory() const {
    return view.categories.at(Random::range(0, static_cast<int>(view.categories.size())));
}

std::vector<Category> CategoryManager::GetMostPopularCategories() const {
    std::vector<Category> ranking = view.categories;
    // Sorts a copy, so view.categories keeps the catalogue's order, on which the ranking of equal
    // counts depends.
    std::ranges::stable_sort(ranking, std::greater(), pickCount);
    return ranking;
}

void CategoryManager::ShuffleCategories(std::vector<Category>& list) {
    const int count = static_cast<int>(list.size());
    // Each place swaps with itself or a later one. Drawing from the whole list each time would
    // make some orders likelier than others.
    for (int i = 0; i < count; ++i)
        std::swap(list[i], list[Random::range(i, count)]);
}

void CategoryManager::RerollCategoryListView(bool withSound) {
    if (view.categories.size() < cardCount) {
        PlatformLog::error("Category <4");
        // A reroll would take a gem and spin nothing.
        view.categoryDialogButton.setInteractable(false);
        return;
    }
    AnimateCategoriesSlotMachine();
    if (withSound)
        AudioManager::Instance->playRerollCategory();
}

void CategoryManager::AnimateCategoriesSlotMachine() {
    view.categoryDialogButton.setInteractable(false);
    // Starts the count anew, as a spin stopped by dismiss() may have left it part way.
    finishedSpins = 0;

    const auto finals = chooseCards(GetMostPopularCategories());
    const std::size_t cards = std::min(view.categoryButtons.size(), cardCount);
    for (std::size_t i = 0; i < cards; ++i) {
        std::vector<Category> spinList = view.categories;
        // The card's final category is added once more, so it comes up a little more often among
        // the passing faces.
        spinList.push_back(finals[i]);

        CategoryButton& card = *view.categoryButtons[i];
        // The cards run for 1, 1.5, 2 and 2.5 seconds and so stop one after another.
        card.animationSpeed = 1 + 0.5f * static_cast<float>(i);
        card.SlotSpinAnimation(spinList, finals[i], 0, [this, cards] {
            AudioManager::Instance->playLightVibro();
            // Only the last card to finish frees the reroll button, so no reroll can start over a
            // running spin.
            if (++finishedSpins == cards)
                view.categoryDialogButton.setInteractable(true);
        });
    }
}
