/*
 * Hashes the program file and every file of the scene's folder into a stamp, and names the cache
 * folder after it, so a change to either leads to a new folder.
 */
#include "platform/desktop/ui/SceneCache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QStandardPaths>

desktop::SceneCache::SceneCache(const std::string& sceneFile) {
    const auto stampOf = [](const QFileInfo& file) {
        return qHashMulti(0, file.filePath(), file.size(), file.lastModified().toMSecsSinceEpoch());
    };
    std::size_t stamp = stampOf(QFileInfo(QCoreApplication::applicationFilePath()));
    const QString sceneFolder = QFileInfo(QString::fromStdString(sceneFile)).path();
    // Added up, so that the order in which the files are listed does not matter.
    for (QDirIterator files(sceneFolder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        stamp += stampOf(files.nextFileInfo());

    const QDir caches(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/scene");
    const QString own = QString::number(stamp, 16);
    // Only the folder with the present stamp survives.
    for (const QString& other : caches.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (other != own)
            QDir(caches.filePath(other)).removeRecursively();
    qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(caches.filePath(own)));
}
