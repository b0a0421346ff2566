/*
 * Fills a sheet in the window with the shared text and picture and lets its buttons put either on
 * the clipboard. share() keeps both contents in members, because the listeners added in awake()
 * read them only at the tap, so a later share() changes what the same buttons copy.
 */
#include "platform/desktop/ClipboardShareSheet.h"

#include "platform/Device.h"
#include "platform/desktop/Disk.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace desktop {

void ClipboardShareSheet::awake() {
    view.close.onClick([this] { view.sheet.setActive(false); });
    view.copyText.onClick([this] {
        Device::get().setClipboard(text);
        markCopied(view.copyText);
    });
    view.copyPicture.onClick([this] {
        QGuiApplication::clipboard()->setImage(QImage::fromData(QByteArray::fromStdString(pictureBytes)));
        markCopied(view.copyPicture);
    });
}

void ClipboardShareSheet::share(const Content& content) {
    text = content.text;
    pictureBytes = content.file.empty() ? "" : Disk::read(content.file).value_or("");
    // Without a file, or with one that cannot be read, the sprite stays empty; that hides the
    // picture and its button below, and the text can still be shared.
    const Sprite picture = pictureBytes.empty() ? Sprite() : Sprite::decode(pictureBytes);

    view.text.setText(text);
    view.picture.setSprite(picture);
    view.picture.setActive(static_cast<bool>(picture));
    view.copyPicture.setActive(static_cast<bool>(picture));
    // An empty node matches neither button, so the tick of an earlier share goes.
    markCopied({});
    view.sheet.setActive(true);
}

void ClipboardShareSheet::markCopied(const Node& button) const {
    for (const Button& candidate : {view.copyText, view.copyPicture})
        candidate.setLook("copied", candidate == button);
}

} // namespace desktop
