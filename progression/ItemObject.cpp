/*
 * Fills a property's cell and paints it as bought, affordable or too expensive. CreateViewFromItem
 * stores the record first, then writes the texts and picks the look from the player's total money.
 * A tap is passed on to ShoppingManager, which gets the cell itself.
 */
#include "progression/ItemObject.h"

#include "foundation/LocalizationManager.h"
#include "foundation/PrefsController.h"
#include "platform/PlatformLog.h"
#include "platform/engine/Tween.h"
#include "progression/ShoppingManager.h"

ItemObject& ItemObject::on(const Node& cell, const Style& style) {
    // The children are found by these names, so renaming one in the scene breaks the cell.
    const View view{
        .cell = Button(cell),
        .name_text = cell.child<Text>("name"),
        .price_txt = cell.child<Text>("price"),
        .image = cell.child<Image>("picture"),
        .image_check = cell.child<Image>("mark"),
        .image_bg = cell.child<Image>("background"),
        .currency_txt = cell.child<Text>("currency"),
        .style = style,
    };
    auto& object = cell.add<ItemObject>(view);
    view.cell.onClick([&object] { object.ClickItem(); });
    return object;
}

ItemObject::ItemObject(View view) : view(std::move(view)) {}

void ItemObject::CreateViewFromItem(Item shown) {
    // Stored first, because the name, price and affordability below are read from it.
    item = std::move(shown);
    SetItemName();
    SetItemPrice();
    view.image.setSprite(Sprite::packaged("db/items/images/" + item->image));
    view.cell.setActive(true);

    // Bought is tested first, since isAffordable is also false for a bought item. With 500 in
    // total, a price of 500 is affordable and 501 is not.
    if (item->isBought)
        setUserBoughtItem();
    else if (isAffordable(ShoppingManager::Instance->total_money()))
        setUserCanBuy();
    else
        setNoActive();
}

void ItemObject::ClickItem() {
    // Ends a punch still running, so that a quick second tap does not start from a half-scaled
    // cell.
    Tweens::complete(view.cell);
    Tweens::punchScale(view.cell, {0.1f, 0.1f}, 0.2f, 0, 2);
    ShoppingManager::Instance->ClickItem(*this);
}

void ItemObject::setUserBoughtItem() const {
    show(view.style.sprite_check_green, view.style.Green_Washed, view.style.Green);
    view.currency_txt.setActive(false);
}

void ItemObject::setUserCanBuy() const {
    show(view.style.sprite_check_gold, view.style.Yellow_Washed, view.style.Yellow);
    view.currency_txt.setActive(false);
}

void ItemObject::setNoActive() const {
    show(view.style.sprite_check_red, view.style.Red_Washed, view.style.Red_text);
    // The separate currency label is shown only in this state; the other two hide it.
    view.currency_txt.setActive(true);
}

void ItemObject::show(const Sprite& check, Color background, Color price) const {
    view.image_check.setSprite(check);
    view.image_bg.setColor(background);
    view.price_txt.setColor(price);
}

void ItemObject::SetItemName() const {
    if (item)
        view.name_text.setText(getItemName());
}

void ItemObject::SetItemPrice() const {
    if (!item)
        return;
    setPriseText(LocalizationManager::Instance->getCultureInfoMoney(item->price));
    view.currency_txt.setText(LanguageManager::Instance->GetTranslationText("currency"));
}

// Changes this cell's copy only and repaints nothing; setUserBoughtItem does the painting. Throws
// if the cell has no item.
void ItemObject::setItemBought(bool value) {
    item.value().isBought = value;
}

// The pointer leads into the cell's own copy, so the next CreateViewFromItem changes what it
// shows.
const Item* ItemObject::getItem() const {
    if (!item)
        PlatformLog::info("No item!");
    return item ? &*item : nullptr;
}

std::string ItemObject::getItemName() const {
    const Item& named = item.value();
    const std::string language = PrefsController::getLocalization();
    if (language == "German")
        return named.name_de;
    if (language == "Russian")
        return named.name_ru;
    if (language == "French")
        return named.name_fr;
    if (language == "Spanish")
        return named.name_es;
    // English also serves for any language not listed above.
    return named.name_en;
}
