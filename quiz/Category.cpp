/*
 * Reads the packaged category list into Category records, logging and leaving out the entries
 * whose id cannot be used.
 */
#include "quiz/Category.h"

#include "platform/Files.h"
#include "platform/PlatformLog.h"

#include <algorithm>

std::vector<Category> Category::loadCatalogue() {
    constexpr int categoriesInBank = 15;
    const Json entries = Files::get().jsonResource("categories");
    std::vector<Category> catalogue;
    for (const Json& entry : entries.elements()) {
        // A missing id reads as -1 and so fails the range test. Of two entries with the same id,
        // the first stays.
        const int id = entry["id"].asInt(-1);
        if (id < 0 || id >= categoriesInBank || std::ranges::count(catalogue, id, &Category::id) > 0)
            PlatformLog::error("categories.json: an id is missing, repeated or out of range in " + entry.dump());
        else
            catalogue.push_back({id, entry["name"].asString(), Sprite::packaged(entry["image"].asString())});
    }
    return catalogue;
}
