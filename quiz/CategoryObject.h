#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "quiz/Category.h"

#include <optional>

/// The face of a category card: a picture and a name.
class CategoryObject : public Component {
public:
    struct View {
        Text categoryName;
        Image categoryImage;
        /// Picking this card costs a gem.
        bool isCurencyCategory = false;
    };

    explicit CategoryObject(View view);

    void SetCategory(const Category& shown);
    void CreateFirstRandomCategory();
    const std::optional<Category>& GetCategory() const { return category; }
    bool IsCurencyCategory() const { return view.isCurencyCategory; }

private:
    View view;
    std::optional<Category> category;
};
