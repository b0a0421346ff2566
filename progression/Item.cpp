/*
 * Turns a property record into JSON and back under the same keys, and tells whether a record read
 * this way can be used.
 */
#include "progression/Item.h"

#include "platform/Json.h"

// The category number is cast unchecked, and the price falls back to -1, not 0, so that isSound
// rejects the record instead of the shop giving it away.
Item Item::fromJson(const Json& record) {
    return {
        .id = record["id"].asString(),
        .name_ru = record["name_ru"].asString(),
        .name_en = record["name_en"].asString(),
        .name_de = record["name_de"].asString(),
        .name_es = record["name_es"].asString(),
        .name_fr = record["name_fr"].asString(),
        .category = static_cast<ITEM_CATEGORY>(record["category"].asInt()),
        .type = record["type"].asInt(),
        .price = record["price"].asLong(-1),
        .image = record["image"].asString(),
        .isBought = record["isBought"].asBool(),
    };
}

Json Item::toJson() const {
    return Json::object({
        {"id", id},
        {"name_ru", name_ru},
        {"name_en", name_en},
        {"name_de", name_de},
        {"name_es", name_es},
        {"name_fr", name_fr},
        {"category", static_cast<int>(category)},
        {"type", type},
        {"price", price},
        {"image", image},
        {"isBought", isBought},
    });
}

// Categories 1 to 5 pass, 0 and 6 do not; a price of 0 is allowed.
bool Item::isSound() const {
    return !id.empty() && price >= 0 && category >= ITEM_CATEGORY::MiddleClass &&
           category <= ITEM_CATEGORY::Billionaire;
}
