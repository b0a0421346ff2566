#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "progression/Item.h"

#include <optional>

/// The cell of one property, in the shop or in the menu's preview. It holds its own copy of the record.
class ItemObject : public Component {
public:
    /// How the three states look: bought (green), affordable (gold, yellow) and too expensive (red).
    struct Style {
        Sprite sprite_check_green;
        Sprite sprite_check_gold;
        Sprite sprite_check_red;
        Color Yellow;
        Color Green;
        Color Gray;
        Color Green_Washed{0.866f, 0.9921f, 0.9f, 1};
        Color Yellow_Washed{1, 0.9921f, 0.843f, 1};
        Color Red_text{1, 0.9921f, 0.843f, 1};
        Color Red_Washed{1, 0.9921f, 0.843f, 1};
    };

    struct View {
        Button cell;
        Text name_text;
        Text price_txt;
        Image image;
        Image image_check;
        Image image_bg;
        Text currency_txt;
        Style style;
    };

    /// Makes a cell of the scene work.
    static ItemObject& on(const Node& cell, const Style& style);

    explicit ItemObject(View view);

    void CreateViewFromItem(Item shown);
    void ClickItem();

    void setUserBoughtItem() const;
    void setUserCanBuy() const;
    void setNoActive() const;
    void SetItemName() const;
    void SetItemPrice() const;
    void setPriseText(const std::string& text) const { view.price_txt.setText(text); }
    void setItemBought(bool value);

    /// Null in a preview cell that has not been filled yet.
    const Item* getItem() const;
    /// Not bought yet, and no dearer than `money`.
    bool isAffordable(std::int64_t money) const { return item && !item->isBought && item->price <= money; }

    // These five are for a cell that has an item.
    std::string getItemName() const;
    const std::string& getID() const { return item.value().id; }
    bool isItemBought() const { return item.value().isBought; }
    ITEM_CATEGORY getItemCategory() const { return item.value().category; }
    int getItemType() const { return item.value().type; }

    Sprite getSprite() const { return view.image.sprite(); }
    /// The tint that the picture is drawn with.
    Color GetMaterial() const { return view.image.color(); }
    std::string getPriceText() const { return view.price_txt.text(); }
    Sprite getPinImageSprite() const { return view.image_check.sprite(); }
    const Style& style() const { return view.style; }

private:
    void show(const Sprite& check, Color background, Color price) const;

    View view;
    std::optional<Item> item;
};
