#include "platform/desktop/ui/PaintingCache.h"

#include <QCache>

QImage desktop::PaintingCache::get(const QString& key, const std::function<QImage()>& paint) {
    static QCache<QString, QImage> paintings(3 << 20);
    if (const QImage* known = paintings.object(key))
        return *known;
    QImage painting = paint();
    // A large one would push out all the others, and be copied by whoever tints it.
    if (painting.sizeInBytes() < paintings.maxCost() / 8)
        paintings.insert(key, new QImage(painting), painting.sizeInBytes());
    return painting;
}
