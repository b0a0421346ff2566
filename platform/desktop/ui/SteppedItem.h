#pragma once

#include <QQuickItem>

namespace desktop {

/// An item that moves on the game's clock while it is visible.
class SteppedItem : public QQuickItem {
    Q_OBJECT

public:
    ~SteppedItem() override;

    static void stepAll(double seconds);

protected:
    explicit SteppedItem(QQuickItem* parent);

    virtual void step(double seconds) = 0;
    /// Called when the item is hidden.
    virtual void reset() = 0;

    void itemChange(ItemChange change, const ItemChangeData& data) override;
};

} // namespace desktop
