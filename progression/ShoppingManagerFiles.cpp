#include "foundation/JsonItemsHelper.h"
#include "foundation/PrefsController.h"
#include "platform/Files.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "progression/ShoppingManager.h"

#include <algorithm>

namespace {

constexpr char catalogueName[] = "db/items/all_items_default";
constexpr char backupPath[] = "items.json.bak";
constexpr int framesBeforeLoading = 3;

void sortByPrice(std::vector<Item>& items) {
    std::ranges::stable_sort(items, {}, &Item::price);
}

/// The sound records, each id once. A purchase counts whichever record of its id holds it.
std::vector<Item> soundRecords(const std::vector<Item>& records) {
    std::vector<Item> items;
    for (const Item& record : records) {
        if (!record.isSound())
            continue;
        if (const auto same = std::ranges::find(items, record.id, &Item::id); same != items.end())
            same->isBought |= record.isBought;
        else
            items.push_back(record);
    }
    return items;
}

/// The sound records of a file, by price. Nothing, with a line in the log, when it is no list of items.
std::optional<std::vector<Item>> itemsIn(const std::string& text, const std::string& fileName) {
    std::string problem = "it has no items";
    try {
        if (const auto records = JsonItemsHelper::FromJson<Item>(text)) {
            std::vector<Item> items = soundRecords(*records);
            if (items.size() < records->size())
                PlatformLog::error("Damaged items in " + fileName + " are left out");
            sortByPrice(items);
            return items;
        }
    } catch (const std::runtime_error& failure) {
        problem = failure.what();
    }
    PlatformLog::error("Cannot read " + fileName + ": " + problem);
    return std::nullopt;
}

/// One record for each item of the catalogue: the saved one where there is one.
std::vector<Item> completed(const std::vector<Item>& saved, std::vector<Item> catalogue) {
    for (const Item& record : saved)
        if (const auto same = std::ranges::find(catalogue, record.id, &Item::id); same != catalogue.end())
            *same = record;
    sortByPrice(catalogue);
    return catalogue;
}

bool sameIds(const std::vector<Item>& saved, const std::vector<Item>& catalogue) {
    return saved.size() == catalogue.size() && std::ranges::all_of(saved, [&](const Item& record) {
               return std::ranges::find(catalogue, record.id, &Item::id) != catalogue.end();
           });
}

/// A later catalogue may retire an item: its record goes, and with it what the player paid for it.
void logRetired(const std::vector<Item>& saved, const std::vector<Item>& catalogue) {
    std::vector<std::string> retired;
    for (const Item& record : saved)
        if (std::ranges::find(catalogue, record.id, &Item::id) == catalogue.end())
            retired.push_back(record.id + (record.isBought ? " (bought)" : ""));
    if (!retired.empty())
        PlatformLog::info("Items that the catalogue no longer holds are left out of " +
                          std::string(ShoppingManager::filePath) + ": " + Strings::join(retired, ", "));
}

/// Keeps the player's file before anything in it may be lost.
void backUp() {
    if (const auto text = Files::get().readData(ShoppingManager::filePath); text && !text->empty())
        Files::get().writeData(backupPath, *text);
}

} // namespace

void ShoppingManager::start() {
    if (PrefsController::getItemsJsonVersion() == 0)
        PrefsController::setItemsJsonVersion(items_list_version);
    getItemsDefaultArray();
    startRoutine(loadAfterFirstFrames());
}

void ShoppingManager::getItemsDefaultArray() {
    const auto text = Files::get().resource(catalogueName);
    if (!text) {
        PlatformLog::error("Failed to load JSON file.");
        return;
    }
    all_items_list_default = itemsIn(*text, catalogueName).value_or(Items());
    for (Item& item : all_items_list_default)
        item.isBought = false;
}

Routine ShoppingManager::loadAfterFirstFrames() {
    for (int frame = 0; frame < framesBeforeLoading; ++frame)
        co_await EndOfFrame();
    LoadSavedData();
}

void ShoppingManager::LoadSavedData() {
    clearItemListView();
    if (PrefsController::getItemsJsonVersion() != items_list_version) {
        backUp();
        if (Files::get().writeData(filePath, ""))
            PrefsController::setItemsJsonVersion(items_list_version);
    }
    CheckFileExistance(filePath);

    const std::string text = Files::get().readData(filePath).value_or("");
    if (text.empty())
        SaveData(all_items_list_default);
    // Without a catalogue the shop is closed, and the purchases wait in their file for its return.
    if (text.empty() || all_items_list_default.empty())
        CreateItemListView(all_items_list_default);
    else
        CreateItemListView(reconciled(text));
}

/// The saved list, brought in step with the catalogue and written back if that changed it.
ShoppingManager::Items ShoppingManager::reconciled(const std::string& savedText) const {
    const std::optional<Items> saved = itemsIn(savedText, filePath);
    if (saved && sameIds(*saved, all_items_list_default))
        return *saved;

    Items list = saved ? completed(*saved, all_items_list_default) : all_items_list_default;
    if (saved)
        logRetired(*saved, all_items_list_default);
    backUp();
    SaveData(list);
    return list;
}

void ShoppingManager::CheckFileExistance(const std::string& path) {
    if (!Files::get().readData(path))
        Files::get().writeData(path, "");
}

bool ShoppingManager::SaveData(const Items& list) {
    return Files::get().writeData(filePath, JsonItemsHelper::ToJson(list));
}

bool ShoppingManager::SaveDataFromObjectsToItemList() {
    Items items;
    for (const ItemObject* cell : all_items_list_objects) {
        items.push_back(*cell->getItem());
        PlatformLog::info("_item_name_ru" + items.back().name_ru);
    }
    const bool kept = SaveData(items);
    UpdateItemsView();
    return kept;
}

void ShoppingManager::resetPurchases() {
    backUp();
    SaveData(all_items_list_default);
    // Not read back from the file: after a failed write that would bring the same error again, without end.
    clearItemListView();
    CreateItemListView(all_items_list_default);
}
