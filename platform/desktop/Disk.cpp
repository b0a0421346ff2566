/*
 * Reads, replaces and appends to files through Qt, keeping nothing between calls. A failed read
 * returns nothing, while a failed write throws through failWriting().
 */
#include "platform/desktop/Disk.h"

#include "platform/desktop/QtText.h"

#include <QDir>
#include <QSaveFile>
#include <stdexcept>

namespace desktop::Disk {
namespace {

[[noreturn]] void failWriting(const QFileDevice& file) {
    throw std::runtime_error(("Cannot write " + file.fileName() + ": " + file.errorString()).toStdString());
}

} // namespace

std::optional<std::string> read(const std::string& path) {
    QFile file(toQString(path));
    // Devices and pipes are turned away before opening, since reading one might never end.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    // readAll() returns what it got before a failure, so without this check a part would pass for
    // the whole file.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content.toStdString();
}

void replace(const std::string& path, std::string_view content) {
    QSaveFile file(toQString(path));
    // QSaveFile makes no folders. If this fails, opening fails next and reports it.
    QFileInfo(file.fileName()).dir().mkpath(".");
    // Qt 6.4's commit overlooks a buffer that could not be written.
    if (!file.open(QIODevice::WriteOnly) || file.write(toQBytes(content)) != std::ssize(content) || !file.flush() ||
        !file.commit())
        failWriting(file);
}

void appendLine(const std::string& path, std::string_view line) {
    QFile file(toQString(path));
    // The write may only reach QFile's buffer; flushing brings a full disk to light here.
    if (!file.open(QIODevice::Append) || file.write(toQBytes(line) + '\n') <= 0 || !file.flush())
        failWriting(file);
}

void requireWritableFolder(const std::string& path) {
    if (!QDir().mkpath(toQString(path)) || !QFileInfo(toQString(path)).isWritable())
        throw std::runtime_error("Cannot write to the folder " + path);
}

} // namespace desktop::Disk
