#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "quiz/Category.h"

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

    explicit CategoryManager(View view);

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
    void RerollCategoryListView(bool withSound);
    void AnimateCategoriesSlotMachine();

    View view;
    bool awaitsPick = false;
    std::size_t finishedSpins = 0;
};
