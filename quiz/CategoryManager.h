#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "quiz/Category.h"

#include <array>
#include <optional>
#include <vector>

class CategoryButton;

/// The dialog in which the player picks the category of the next questions from four spinning cards.
class CategoryManager : public Manager<CategoryManager> {
public:
    struct View {
        std::vector<Category> categories;
        /// Carries a UIDialogAnimator.
        Node categoryDialog;
        /// The reroll button and its label.
        Button categoryDialogButton;
        Text categoryDialogButtonText;
        std::vector<CategoryButton*> categoryButtons;
    };

    static constexpr char CATEGORY_STATISTIC_KEY[] = "category_statistic_";
    static constexpr std::size_t cardCount = 4;
    static constexpr int paidCardPrice = 1;

    explicit CategoryManager(View view);

    /// Four different categories out of at least four, most picked first. Half the time, one or both of the last two
    /// are the player's favourites.
    static std::array<Category, cardCount> chooseCards(std::vector<Category> ranking);

    /// The pick starts the game.
    void OpenCategoryDialogStartGame();
    /// The pick leads on to the next level.
    void OpenCategoryDialogFromGameLevel();
    void OpenCategoryDialog();
    void CloseCategoryDialog();
    bool IsCategoryDialogActive() const;

    void ClickCategoryButton(const CategoryButton& categoryButton);
    void RerollCategoryWithButtonClick();

    const Category& GetRandomCategory() const;
    /// Most picked first; equal counts keep the catalogue's order.
    std::vector<Category> GetMostPopularCategories() const;
    static void ShuffleCategories(std::vector<Category>& list);

    bool isCategoryDialogActiveFromGame = false;

protected:
    void awake() override;

private:
    void playOn(const std::optional<Category>& category) const;
    /// The game that asked has been left.
    void dismiss();
    void RerollCategoryListView(bool withSound);
    void AnimateCategoriesSlotMachine();

    View view;
    bool awaitsPick = false;
    std::size_t finishedSpins = 0;
};
