#pragma once

#include <cstdint>
#include <string>

class Json;

enum class ITEM_CATEGORY { MiddleClass = 1, AffluentIndividual, Corvantiske, MultiCorvantiske, Billionaire };

/// One property, as the catalogue and the player's copy of it hold it.
struct Item {
    static Item fromJson(const Json& record);
    Json toJson() const;

    /// False for a damaged record, which the shop could not name, price or place.
    bool isSound() const;

    std::string id;
    std::string name_ru;
    std::string name_en;
    std::string name_de;
    std::string name_es;
    std::string name_fr;
    ITEM_CATEGORY category = ITEM_CATEGORY::MiddleClass;
    /// Only carried along in the file.
    int type = 0;
    std::int64_t price = 0;
    /// The picture's name under db/items/images/, and the purchase's name in analytics.
    std::string image;
    bool isBought = false;
};
