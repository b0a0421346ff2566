/*
 * Connects the property shop, its item detail dialog, the purchase toast and the four preview
 * cells to ShoppingManager. One cell style is built first and used both for the previews and for
 * the cells the manager makes from its template, which keeps their colours and marks alike. The
 * handlers at the end pass clicks on to the manager.
 */
#include "app/wiring/Wiring.h"
#include "progression/ShoppingManager.h"

namespace {

ItemObject::Style cellStyle(Scene& scene) {
    return {
        .sprite_check_green = Sprite::named("items/mark_owned"),
        .sprite_check_gold = Sprite::named("items/mark_affordable"),
        .sprite_check_red = Sprite::named("items/mark_locked"),
        .Yellow = scene.color("goldLight"),
        .Green = scene.color("rightLight"),
        .Gray = scene.color("muted"),
        .Green_Washed = scene.color("rightWash"),
        .Yellow_Washed = scene.color("panelLight"),
        .Red_text = scene.color("wrongLight"),
        .Red_Washed = scene.color("wrongWash"),
    };
}

} // namespace

// The preview cells are set up while the view is being filled, because the view holds pointers to
// them.
void Wiring::propertyShop(Scene& scene) {
    const ItemObject::Style style = cellStyle(scene);
    const auto label = [&](const std::string& tier) { return scene.text("shop." + tier + ".label"); };
    // preview(2) sets up an ItemObject on "shop_preview.2" and returns its address, so the object
    // must stay in place as long as the manager uses it.
    const auto preview = [&](int slot) {
        return &ItemObject::on(scene.node("shop_preview." + std::to_string(slot)), style);
    };

    animateDialog(scene, "property");
    // The tier labels are listed in the same order as the scroll views above them, from middle
    // class to billionaire. A new tier needs a scroll view field and a label in the matching
    // place.
    const ShoppingManager::View view{
        .shoppingDialog = scene.node("shop"),
        .ItemGrougScrollRect = scene.scrollView("shop.scroller"),
        .MiddleClassScrollView = scene.node("shop.middle_class.list"),
        .AffluentIndividualScrollView = scene.node("shop.affluent.list"),
        .CorvantiskeScrollView = scene.node("shop.corvantiske.list"),
        .MultiCorvantiskeScrollView = scene.node("shop.multi_corvantiske.list"),
        .BillionaireScrollView = scene.node("shop.billionaire.list"),
        .tierLabels = {label("middle_class"), label("affluent"), label("corvantiske"), label("multi_corvantiske"),
                       label("billionaire")},
        .cellTemplate = scene.prototype("shop.item"),
        .cellStyle = style,
        .availableMoney = scene.text("shop.available.amount"),
        .lifetimeWinnings = scene.text("shop.winnings.amount"),
        .all_gategory_count_text = scene.text("shop.count"),
        .progress_image_fill = scene.image("shop.bar"),
        .items_aviable_values = scene.text("menu.shop.badge.count"),
        .items_aviable_tip = scene.node("menu.shop.badge"),
        .main_menu_list_objects = {preview(0), preview(1), preview(2), preview(3)},
        .ItemExplorationDialog = scene.node("property"),
        .detail = {.pin = scene.image("property.mark"),
                   .picture = scene.image("property.picture"),
                   .name = scene.text("property.name"),
                   .price = scene.text("property.price.amount"),
                   .money = scene.text("property.available.amount"),
                   .currency = scene.text("property.currency"),
                   .buy = scene.button("property.buy"),
                   .buyLabel = scene.text("property.buy.label")},
        .toast_animator = scene.animator("shop_toast"),
        .toast_image = scene.image("shop_toast.picture"),
        .toast_item_name = scene.text("shop_toast.name"),
        .toast_item_price = scene.text("shop_toast.price"),
    };
    auto& shop = scene.add<ShoppingManager>("managers", view);

    // Both openers do the same two steps, and the scroll positions are calculated again on each
    // opening, after the dialog has been opened. The lambda uses `shop` and not `opener`, so
    // nothing from the loop is captured.
    for (const char* opener : {"menu.shop", "shop_preview.open"}) {
        scene.button(opener).onClick([&] {
            shop.OpenShoppingDialog(true);
            shop.calculateScrollPositions();
        });
    }
    scene.button("shop.close").onClick([&] { shop.OpenShoppingDialog(false); });
    scene.button("property.buy").onClick([&] { shop.BuyItem(); });
    // This hides the item detail alone; the shop itself has its own close handler.
    scene.button("property.close").onClick([&] { shop.ItemExplorationDialogShow(false); });
}
