/*
 * Hands the address to the desktop's handler; false means that Qt could not open it.
 */
#include "platform/desktop/DesktopBrowser.h"

#include "platform/desktop/QtText.h"

#include <QDesktopServices>
#include <QUrl>

namespace desktop {

bool DesktopBrowser::launch(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(toQString(url)));
}

} // namespace desktop
