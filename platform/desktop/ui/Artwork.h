#pragma once

#include "platform/Sprite.h"

#include <QImage>
#include <QString>
#include <memory>

class QSvgRenderer;

namespace desktop {

/// What a Sprite stands for: a packaged drawing or photograph, read when first drawn, or pixels from elsewhere.
class Artwork {
public:
    /// Where packaged pictures are looked for. Forgets those found so far.
    static void setAssetsFolder(const QString& folder);
    /// Null, with a line in the log, when there is no such picture.
    static std::shared_ptr<Artwork> packaged(const QString& path);

    Artwork(QString path, QString file);
    explicit Artwork(QImage image);
    ~Artwork();

    const QString& path() const { return packagedPath; }
    bool isDrawing() const { return file.endsWith(u".svg"); }
    QSize naturalSize();
    /// Premultiplied and stretched to `size`.
    QImage render(QSize size);

private:
    void load();

    QString packagedPath;
    QString file;
    std::unique_ptr<QSvgRenderer> drawing;
    QImage image;
};

Pixels pixelsOf(const QImage& image);

} // namespace desktop
