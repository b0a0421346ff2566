/*
 * Keeps the shop's cells, money and dialogs in step with what the player has bought.
 * CreateItemListView turns a list of items into one cell each, and the totals, counts and preview
 * are then computed from the bought flags on those cells. UpdateItemsView is the common refresh:
 * it works out the money first and then styles the cells against it. A purchase runs from
 * ClickItem through the detail dialog to BuyItem, which saves before it celebrates. A refresh that
 * finds more spent than won resets the purchases and rebuilds the cells, so a cell pointer held
 * across a refresh may be stale.
 */
#include "progression/ShoppingManager.h"

#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsController.h"
#include "foundation/Toast.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "platform/engine/Random.h"
#include "quiz/GameEvent.h"
#include "shell/MainMenuButtonManager.h"

#include <algorithm>

namespace {

// An upper bound: showPreview fills fewer when the main menu has fewer cells.
constexpr std::size_t previewSlots = 4;

// The distance from MiddleClass, which itself gives 0. The result indexes arrays without a bounds
// check, so the category must be one of the five in the table below.
std::size_t tierOf(ITEM_CATEGORY category) {
    return static_cast<std::size_t>(category) - static_cast<std::size_t>(ITEM_CATEGORY::MiddleClass);
}

std::string translated(const char* key) {
    return LanguageManager::Instance->GetTranslationText(key);
}

bool coinToss() {
    return Random::range(0, 2) == 0;
}

} // namespace

// The rows must follow the order of ITEM_CATEGORY from MiddleClass on, and that of
// view.tierLabels, because one index serves all of them. The member pointers let a single loop
// reach the right scroll view and counter for a tier.
const std::array<ShoppingManager::Tier, ShoppingManager::tierCount> ShoppingManager::tiers{{
    {"group_middle_class", &View::MiddleClassScrollView, &ShoppingManager::total_item_in_middle_class_cat},
    {"group_affluent_individual", &View::AffluentIndividualScrollView,
     &ShoppingManager::total_item_in_affluent_individual_cat},
    {"group_corvantiske", &View::CorvantiskeScrollView, &ShoppingManager::total_item_in_corvantiske_cat},
    {"group_multi_corvantiske", &View::MultiCorvantiskeScrollView,
     &ShoppingManager::total_item_in_multi_corvantiske_cat},
    {"group_billionaire", &View::BillionaireScrollView, &ShoppingManager::total_item_in_billionaire_cat},
}};

ShoppingManager::ShoppingManager(View view) : view(std::move(view)) {}

void ShoppingManager::awake() {
    Instance = this;
    listen(GameEvent::GAME_LEFT, &ShoppingManager::makeWay);
}

/// A link can start an event or a duel while the shop is open.
void ShoppingManager::makeWay() {
    // Goes round ItemExplorationDialogShow and OpenShoppingDialog, which would both play a click
    // that the player did not make.
    view.ItemExplorationDialog.component<UIDialogAnimator>()->Hide();
    view.shoppingDialog.setActive(false);
}

void ShoppingManager::OpenShoppingDialog(bool value) {
    // Refreshed before it becomes visible, so that winnings gained since the last refresh already
    // count. Closing needs no refresh.
    if (value)
        UpdateItemsView();
    view.shoppingDialog.setActive(value);
    AudioManager::Instance->playClick();
}

void ShoppingManager::calculateScrollPositions() const {
    view.ItemGrougScrollRect.scrollToTop();
}

void ShoppingManager::ChangeLanguage() const {
    // The preview cells of the main menu are not in the shop's own list, so both lists are walked.
    for (const auto* cells : {&all_items_list_objects, &view.main_menu_list_objects}) {
        for (const ItemObject* cell : *cells) {
            cell->SetItemName();
            cell->SetItemPrice();
        }
    }
}

void ShoppingManager::clearItemListView() {
    // The pointer is cleared before its cell is destroyed. BuyItem relies on this null to notice
    // that the cells were rebuilt under it.
    if (std::exchange(clicked_item_temp, nullptr))
        view.ItemExplorationDialog.component<UIDialogAnimator>()->Hide();
    for (const ItemObject* cell : std::exchange(all_items_list_objects, {}))
        cell->node().destroy();
}

// Appends to the cell list, so the caller must run clearItemListView first. The refresh at the end
// may find the purchases overspent and come back here through resetPurchases, but then with the
// default list, where nothing is bought, so it does not go round again.
void ShoppingManager::CreateItemListView(const Items& list) {
    view.shoppingDialog.setLook("stocked", !list.empty());
    total_item_bought = static_cast<int>(std::ranges::count_if(list, &Item::isBought));
    for (const Tier& tier : tiers)
        this->*tier.itemCount = 0;
    for (const Item& item : list) {
        const Tier& tier = tiers[tierOf(getTypeFromString(item))];
        ++(this->*tier.itemCount);
        const Node node = view.cellTemplate.instantiate(view.*tier.list, view.cellTemplate.name() + "." + item.id);
        ItemObject& cell = ItemObject::on(node, view.cellStyle);
        cell.CreateViewFromItem(item);
        all_items_list_objects.push_back(&cell);
    }
    LanguageManager::Instance->ApplyTextDirectionAfterDynamicUiBuilt();
    UpdateItemsView();
    CalculateAvailableItems();
}

// Takes the price of each bought cell off the lifetime winnings. With winnings of 1000 and bought
// prices of 300 and 800, the first leaves 700, the second does not fit, and the purchases are
// reset.
void ShoppingManager::CalculateAvailableMoney() {
    availableMoney = PrefsController::getTotalMoneyWin();
    bool overspent = false;
    for (const ItemObject* cell : all_items_list_objects) {
        if (!cell->isItemBought())
            continue;
        // Compared before subtracting, so a price that does not fit leaves the balance as it was.
        if (const std::int64_t price = cell->getItem()->price; availableMoney < price)
            overspent = true;
        else
            availableMoney -= price;
    }

    if (overspent) {
        PlatformLog::info("Save Data Error!");
        // Kept until the loop is over, because it destroys the cells the loop walks. The rebuild
        // calls this method again with nothing bought, and that inner call sets the money and its
        // label, so this branch does not.
        resetPurchases();
    } else {
        view.availableMoney.setText(LocalizationManager::Instance->LongToCurrencyFormat(availableMoney));
    }
    view.lifetimeWinnings.setText(LocalizationManager::Instance->getTotalMoneyCurrencyFormat());
}

void ShoppingManager::UpdateItemsView() {
    // Must come first: the steps below compare prices with this money, and a reset in here
    // replaces the cells they walk.
    CalculateAvailableMoney();
    for (const ItemObject* cell : all_items_list_objects) {
        if (cell->isItemBought())
            cell->setUserBoughtItem();
        else if (cell->isAffordable(availableMoney))
            cell->setUserCanBuy();
        else
            cell->setNoActive();
    }
    showCounts();
    showPreview();

    // Counted only for the label. aviable_item is left alone, since CheckAvailableItemForPurchase
    // needs the older count to compare with.
    const std::size_t affordable = affordableCells().size();
    view.items_aviable_values.setText(std::to_string(affordable));
    view.items_aviable_tip.setActive(affordable > 0);
}

void ShoppingManager::showCounts() const {
    std::array<int, tierCount> bought{};
    int allBought = 0;
    for (const ItemObject* cell : all_items_list_objects) {
        bought[tierOf(cell->getItemCategory())] += cell->isItemBought();
        allBought += cell->isItemBought();
    }

    const LanguageManager& languages = *LanguageManager::Instance;
    for (std::size_t tier = 0; tier < tierCount; ++tier) {
        const std::string name = languages.GetTableTranslationText(tiers[tier].nameKey);
        const std::string label = Strings::format("{0} ({1}/{2})", name, bought[tier], this->*tiers[tier].itemCount);
        view.tierLabels[tier].setText(languages.FixArabianIfNeed(label));
    }

    const std::size_t all = all_items_list_objects.size();
    view.all_gategory_count_text.setText(Strings::format("{0}/{1}", allBought, all));
    // An empty shop gives 0 instead of a division by zero; 3 bought of 12 give 0.25.
    view.progress_image_fill.setFillAmount(all == 0 ? 0 : static_cast<float>(allBought) / static_cast<float>(all));
}

/// The next properties to buy, and when those run out, the proudest ones owned.
void ShoppingManager::showPreview() const {
    // A copy, because the reordering below must not disturb the price order of the shop's list.
    std::vector<ItemObject*> cells = all_items_list_objects;
    // With A at 10 and C at 30 bought, B at 20 and D at 40 not, the partition gives B, D, A, C,
    // and reversing the owned part gives B, D, C, A.
    const auto owned = std::stable_partition(cells.begin(), cells.end(), std::not_fn(&ItemObject::isItemBought));
    std::reverse(owned, cells.end());
    if (cells.empty())
        return;

    // When there are fewer cells than slots, the first one fills the rest: P and Q fill four slots
    // as P, Q, P, P.
    for (std::size_t slot = 0; slot < std::min(previewSlots, view.main_menu_list_objects.size()); ++slot)
        view.main_menu_list_objects[slot]->CreateViewFromItem(*cells[slot < cells.size() ? slot : 0]->getItem());
}

// Keeps the order of the shop's list, which is by price, so the last cell returned is the dearest.
std::vector<ItemObject*> ShoppingManager::affordableCells() const {
    std::vector<ItemObject*> cells = all_items_list_objects;
    std::erase_if(cells, [this](const ItemObject* cell) { return !cell->isAffordable(availableMoney); });
    return cells;
}

void ShoppingManager::CalculateAvailableItems() {
    aviable_item = static_cast<int>(affordableCells().size());
}

void ShoppingManager::CheckAvailableItemForPurchase() {
    // The winnings may have changed since the last refresh, so the money is recomputed before the
    // cells are tested against it.
    CalculateAvailableMoney();
    // Only a higher count is announced: going from 2 to 3 shows the toast, while an equal or lower
    // count stays silent. The check for empty protects back() below.
    if (const auto affordable = affordableCells(); !affordable.empty() && std::ssize(affordable) > aviable_item) {
        const ItemObject& dearest = *affordable.back();
        view.toast_item_name.setText(dearest.getItemName());
        view.toast_item_price.setText(LocalizationManager::Instance->LongToCurrencyFormat(dearest.getItem()->price));
        view.toast_image.setSprite(dearest.getSprite());
        view.toast_animator.play("unburn_anim");
    }
    // Moves the baseline to the present count, so the same properties are not announced again
    // after the next game.
    CalculateAvailableItems();
    UpdateItemsView();
}

ItemObject* ShoppingManager::cellWithId(const std::string& id) const {
    const auto found = std::ranges::find(all_items_list_objects, id, &ItemObject::getID);
    return found == all_items_list_objects.end() ? nullptr : *found;
}

// The click may come from a preview cell, so the item's id is looked up among the shop's own
// cells. A cell without an item, or with an id the shop does not hold, opens nothing.
void ShoppingManager::ClickItem(ItemObject& cell) {
    const Item* item = cell.getItem();
    clicked_item_temp = item ? cellWithId(item->id) : nullptr;
    if (clicked_item_temp)
        ItemExplorationDialogShow(true);
}

void ShoppingManager::ItemExplorationDialogShow(bool value) {
    auto& dialog = *view.ItemExplorationDialog.component<UIDialogAnimator>();
    if (value) {
        createItemExplorationDialog();
        dialog.Show();
    } else {
        dialog.Hide();
    }
    AudioManager::Instance->playClick();
}

// Needs clicked_item_temp to be set. The money is copied from the shop's label, so after a change
// UpdateItemsView has to run before this.
void ShoppingManager::createItemExplorationDialog() const {
    const ItemObject& cell = *clicked_item_temp;
    const DetailView& detail = view.detail;
    detail.currency.setText(translated("currency"));
    detail.picture.setSprite(cell.getSprite());
    detail.picture.setColor(cell.GetMaterial());
    detail.name.setText(cell.getItemName());
    detail.price.setText(cell.getPriceText());
    detail.money.setText(view.availableMoney.text());
    detail.pin.setSprite(cell.getPinImageSprite());

    const bool bought = cell.isItemBought();
    const bool tooExpensive = !bought && !cell.isAffordable(availableMoney);
    const Color color = bought ? cell.style().Green : cell.style().Yellow;
    detail.price.setColor(color);
    detail.money.setColor(tooExpensive ? cell.style().Gray : color);
    detail.currency.setActive(tooExpensive);
    // Stays pressable when the money is short, because BuyItem then starts a game instead.
    detail.buy.setInteractable(!bought);
    detail.buyLabel.setText(translated(bought ? "bought" : tooExpensive ? "play_to_buy" : "buy"));
}

void ShoppingManager::BuyItem() {
    if (!clicked_item_temp || !clicked_item_temp->isAffordable(availableMoney)) {
        MainMenuButtonManager::Instance->PlayNewGame();
        ItemExplorationDialogShow(false);
        OpenShoppingDialog(false);
        AudioManager::Instance->playBegin();
        return;
    }

    ItemObject& cell = *clicked_item_temp;
    // Copied now, because the save below refreshes the shop and may destroy this cell.
    const std::string picture = cell.getItem()->image;
    // It is paid from the winnings, so a start that finds it must find them too.
    if (!PrefsController::saveNow())
        return undoPurchase(cell, "the winnings that pay for it cannot be saved");
    // Set before saving, since the file is written from the items in the cells.
    cell.setItemBought(true);
    const bool kept = SaveDataFromObjectsToItemList();
    // Winnings that have shrunk since the dialog opened reset the purchases, this one too.
    if (!clicked_item_temp)
        return;
    if (!kept)
        return undoPurchase(cell, std::string(filePath) + " cannot be written");
    AudioManager::Instance->playCoin();
    Punch(view.detail.pin, view.detail.picture);
    createItemExplorationDialog();
    --aviable_item;
    SendBuyItemEvent(picture);
}

/// A purchase that the next start would not find is not made now either.
void ShoppingManager::undoPurchase(ItemObject& cell, const std::string& reason) {
    PlatformLog::error("The purchase of " + cell.getID() + " is not made: " + reason);
    // Has no effect when the winnings could not be saved, as the flag was not yet set then.
    cell.setItemBought(false);
    // Gives the price back, because the money is recomputed from what is still marked as bought.
    UpdateItemsView();
    createItemExplorationDialog();
    Toast::Instance->ShowAndroidToastMessage(translated("purchase_not_saved"));
}

void ShoppingManager::SendBuyItemEvent(const std::string& id) {
    // Counted even when there is no FireBaseInit to report it to.
    ++total_item_bought;
    if (!FireBaseInit::Instance)
        return;
    FireBaseInit::Instance->SetUserProperty("properties_purchased", std::to_string(total_item_bought));
    FireBaseInit::Instance->LogEvent("property_purchase", "purchase_id", id);
}

// The pin swells each time, while the frame around the picture either tilts by 7 to one side or
// swells, as the coin falls.
void ShoppingManager::Punch(const Node& pin, const Node& picture) {
    constexpr Vec2 swell{0.1f, 0.1f};
    constexpr float tilt = 7;
    constexpr int vibrato = 0;
    constexpr float elasticity = 2;

    Tweens::punchScale(pin, swell, 0.2f, vibrato, elasticity);
    if (coinToss())
        Tweens::punchRotation(picture.parent(), coinToss() ? tilt : -tilt, 0.4f, vibrato, elasticity);
    else
        Tweens::punchScale(picture.parent(), swell, 0.4f, vibrato, elasticity);
}
