#pragma once

#include "platform/Sprite.h"

#include <string>
#include <vector>

/// One entry of the catalogue of question categories.
struct Category {
    /// From assets/categories.json. Its order decides the favourites of a new player.
    static std::vector<Category> loadCatalogue();

    /// 0 to 14: its place in the category question bank, whose keys count from 1.
    int id = 0;
    /// The key of its name in the text table.
    std::string name;
    Sprite image;
};
