#pragma once

#include "progression/ItemObject.h"

#include <array>

/// The property shop. What the player can spend is never stored: it is the lifetime winnings less the prices of all
/// that is bought, so a reset of the purchases also gives their money back.
class ShoppingManager : public Manager<ShoppingManager> {
public:
    struct DetailView {
        Image pin;
        Image picture;
        Text name;
        Text price;
        Text money;
        Text currency;
        Button buy;
        Text buyLabel;
    };

    static constexpr std::size_t tierCount = 5;

    struct View {
        Node shoppingDialog;
        ScrollView ItemGrougScrollRect;
        Node MiddleClassScrollView;
        Node AffluentIndividualScrollView;
        Node CorvantiskeScrollView;
        Node MultiCorvantiskeScrollView;
        Node BillionaireScrollView;
        /// In the order of those lists.
        std::array<Text, tierCount> tierLabels;
        Template cellTemplate;
        ItemObject::Style cellStyle;
        Text availableMoney;
        Text lifetimeWinnings;
        Text all_gategory_count_text;
        Image progress_image_fill;
        Text items_aviable_values;
        Node items_aviable_tip;
        std::vector<ItemObject*> main_menu_list_objects;
        /// Carries a UIDialogAnimator.
        Node ItemExplorationDialog;
        DetailView detail;
        Animator toast_animator;
        Image toast_image;
        Text toast_item_name;
        Text toast_item_price;
    };

    static constexpr int items_list_version = 1;
    /// In the data folder.
    static constexpr char filePath[] = "items.json";

    explicit ShoppingManager(View view);

    void OpenShoppingDialog(bool value);
    void calculateScrollPositions() const;
    void UpdateItemsView();
    /// After a game: announces the dearest affordable property when there are more of them than before.
    void CheckAvailableItemForPurchase();
    void ChangeLanguage() const;

    void ClickItem(ItemObject& cell);
    void ItemExplorationDialogShow(bool value);
    /// Buys the property of the detail dialog, or starts a game when the money is not enough.
    void BuyItem();

    /// The available money, as last computed.
    std::int64_t total_money() const { return availableMoney; }
    static ITEM_CATEGORY getTypeFromString(const Item& item) { return item.category; }

protected:
    void awake() override;
    void start() override;

private:
    using Items = std::vector<Item>;

    /// What belongs to one ITEM_CATEGORY.
    struct Tier {
        const char* nameKey;
        Node View::*list;
        int ShoppingManager::*itemCount;
    };
    static const std::array<Tier, tierCount> tiers;

    void makeWay();

    // The files
    void getItemsDefaultArray();
    Routine loadAfterFirstFrames();
    void LoadSavedData();
    Items reconciled(const std::string& savedText) const;
    static void CheckFileExistance(const std::string& path);
    /// False when the file could not be written.
    static bool SaveData(const Items& list);
    bool SaveDataFromObjectsToItemList();
    void resetPurchases();

    // The lists
    void clearItemListView();
    void CreateItemListView(const Items& list);
    void CalculateAvailableMoney();
    void CalculateAvailableItems();
    std::vector<ItemObject*> affordableCells() const;
    ItemObject* cellWithId(const std::string& id) const;
    void showCounts() const;
    void showPreview() const;

    // The detail dialog
    void createItemExplorationDialog() const;
    void SendBuyItemEvent(const std::string& id);
    void undoPurchase(ItemObject& cell, const std::string& reason);
    static void Punch(const Node& pin, const Node& picture);

    View view;
    /// The catalogue by price, with nothing bought.
    Items all_items_list_default;
    std::vector<ItemObject*> all_items_list_objects;
    /// Always a cell of the shop: a preview cell may move on to another property while the dialog is open.
    ItemObject* clicked_item_temp = nullptr;
    std::int64_t availableMoney = 0;
    int aviable_item = 0;
    int total_item_in_middle_class_cat = 0;
    int total_item_in_affluent_individual_cat = 0;
    int total_item_in_corvantiske_cat = 0;
    int total_item_in_multi_corvantiske_cat = 0;
    int total_item_in_billionaire_cat = 0;
    int total_item_bought = 0;
};
