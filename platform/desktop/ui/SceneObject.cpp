#include "platform/desktop/ui/SceneObject.h"

#include <QMatrix4x4>

namespace desktop {

Displacement::Displacement(QQuickItem& item) : QQuickTransform(&item), item(item) {
    appendToItem(&item);
    connect(&item, &QQuickItem::widthChanged, this, &Displacement::update);
    connect(&item, &QQuickItem::heightChanged, this, &Displacement::update);
}

void Displacement::applyTo(QMatrix4x4* matrix) const {
    // A matrix that cannot be inverted maps as the identity, which would let a tap hit what has shrunk to nothing.
    const auto invertible = [](float factor) { return std::abs(factor) < 1e-3f ? 1e-3f : factor; };
    const QVector3D pivot(item.transformOriginPoint());
    matrix->translate(pivot + QVector3D(position.x, -position.y, 0));
    matrix->rotate(-rotation, 0, 0, 1);
    matrix->scale(invertible(scale.x), invertible(scale.y));
    matrix->translate(-pivot);
}

Displacement& SceneObject::displacement() {
    if (!moved)
        moved = new Displacement(*item);
    return *moved;
}

} // namespace desktop
