/*
 * Finds, loads and renders pictures, and backs Sprite with them. Packaged pictures are looked up
 * by path in the assets folder and shared through a table; decoded bytes and raw pixels become an
 * Artwork outside that table, which has its image from the start. A file is read when a size or a
 * rendering is first asked for. Drawings are painted at the wanted size through PaintingCache, and
 * other images are scaled from their pixels.
 */
#include "platform/desktop/ui/Artwork.h"

#include "platform/PlatformLog.h"
#include "platform/desktop/ui/PaintingCache.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <cstring>

namespace desktop {
namespace {

QString assetsFolder;
QHash<QString, std::shared_ptr<Artwork>> known;

QString fileOf(const QString& path) {
    // A path with a ".." part could lead out of the assets folder, so it counts as not found.
    if (path.split('/').contains(QStringLiteral("..")))
        return {};
    // For "images/door" this tries door.svg, then door.png, then door as it stands. A drawing
    // therefore wins over a bitmap of the same name.
    for (const char* suffix : {".svg", ".png", ""})
        if (QString file = assetsFolder + '/' + path + suffix; QFileInfo(file).isFile())
            return file;
    return {};
}

} // namespace

void Artwork::setAssetsFolder(const QString& folder) {
    assetsFolder = folder;
    // The paths now mean other files. Sprites that hold an Artwork already keep it.
    known.clear();
}

std::shared_ptr<Artwork> Artwork::packaged(const QString& path) {
    if (const auto found = known.constFind(path); found != known.cend())
        return *found;
    const QString file = fileOf(path);
    // A missing picture is not remembered, so each request looks for the file again and logs
    // again.
    if (file.isEmpty()) {
        PlatformLog::warning("There is no picture \"" + path.left(200).toStdString() + "\"");
        return nullptr;
    }
    return *known.insert(path, std::make_shared<Artwork>(path, file));
}

Artwork::Artwork(QString path, QString file) : packagedPath(std::move(path)), file(std::move(file)) {}
Artwork::Artwork(QImage image) : image(std::move(image)) {}
Artwork::~Artwork() = default;

void Artwork::load() {
    if (isDrawing() && !drawing)
        drawing = std::make_unique<QSvgRenderer>(file);
    else if (!isDrawing() && image.isNull())
        image.load(file);
}

QSize Artwork::naturalSize() {
    load();
    return drawing ? drawing->viewBox().size() : image.size();
}

QImage Artwork::render(QSize size) {
    load();
    if (!drawing)
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // The key holds size and file, so every size of a drawing is a painting of its own.
    return PaintingCache::get(QStringLiteral("%1 %2 %3").arg(size.width()).arg(size.height()).arg(file), [&] {
        QImage rendering(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined content, which would show wherever the drawing paints
        // nothing.
        rendering.fill(Qt::transparent);
        QPainter painter(&rendering);
        drawing->render(&painter);
        return rendering;
    });
}

Pixels pixelsOf(const QImage& image) {
    const QImage bytes = image.convertToFormat(QImage::Format_RGBA8888);
    Pixels pixels{bytes.width(), bytes.height(), {}};
    // Rows of four-byte pixels have no padding in a QImage, so one copy takes the whole picture.
    pixels.data.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    if (!pixels.data.empty())
        std::memcpy(pixels.data.data(), bytes.constBits(), bytes.sizeInBytes());
    return pixels;
}

} // namespace desktop

Sprite::Sprite(std::shared_ptr<desktop::Artwork> artwork) : source(std::move(artwork)) {}

Sprite Sprite::named(std::string_view name) {
    return packaged("images/" + std::string(name));
}

Sprite Sprite::packaged(std::string_view path) {
    return Sprite(desktop::Artwork::packaged(QString::fromUtf8(path)));
}

Sprite Sprite::decode(std::string_view bytes) {
    constexpr int longestSide = 2048;
    const bool isPng = bytes.starts_with("\x89PNG");
    if (!isPng && !bytes.starts_with("\xFF\xD8"))
        return {};
    // fromRawData does not copy: bytes must stay in place until the reader is done, which it is
    // before this returns.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    // With detection off, the reader uses just the decoder chosen from the first bytes.
    reader.setAutoDetectImageFormat(false);
    // The size comes from the header, before the pixels are decoded, so a side of 2049 is refused
    // without memory for the picture. An unreadable header gives an invalid size, which counts as
    // empty.
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > longestSide || size.height() > longestSide)
        return {};
    const QImage image = reader.read();
    return image.isNull() ? Sprite() : Sprite(std::make_shared<desktop::Artwork>(image));
}

Sprite Sprite::fromPixels(const Pixels& pixels) {
    // The view below reads width times height pixels straight from this buffer, so the count must
    // match exactly.
    if (pixels.data.empty() || pixels.data.size() != static_cast<std::size_t>(pixels.width) * pixels.height)
        return {};
    const QImage view(&pixels.data.front().r, pixels.width, pixels.height, QImage::Format_RGBA8888);
    // The view only borrows the caller's pixels; converting to another format gives the Artwork a
    // copy of its own.
    return Sprite(std::make_shared<desktop::Artwork>(view.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
}

std::string Sprite::path() const {
    return source ? source->path().toStdString() : std::string();
}

Pixels Sprite::pixels() const {
    if (!source || source->naturalSize().isEmpty())
        return {};
    const QSize size = source->naturalSize();
    // A drawing is rendered with its longer side at 256, so one of 100 by 50 gives 256 by 128. A
    // bitmap keeps its own size.
    return desktop::pixelsOf(source->render(source->isDrawing() ? size.scaled(256, 256, Qt::KeepAspectRatio) : size));
}
