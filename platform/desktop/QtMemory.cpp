#include "platform/desktop/QtMemory.h"

#include <QGuiApplication>
#include <QPixmapCache>
#include <QQuickWindow>

#include <malloc.h>

namespace desktop {

void QtMemory::unloadUnusedAssets() {
    QPixmapCache::clear();
    for (QWindow* window : QGuiApplication::allWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            quick->releaseResources();
}

void QtMemory::collectGarbage() {
    // Objects are freed as they die; what is left over is the heap's own free pages.
    malloc_trim(0);
}

} // namespace desktop
