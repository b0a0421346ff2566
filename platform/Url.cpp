/*
 * Leaves parsing and escaping to Qt. Both address tests go through `parse`, so a malformed or
 * relative text fails them.
 */
#include "platform/Url.h"

#include "platform/desktop/QtText.h"

#include <QHostAddress>
#include <QUrl>

namespace Url {

std::optional<Address> parse(std::string_view text) {
    const QUrl url(desktop::toQString(text), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    // The path comes decoded, but the query stays encoded so that an escaped "&" or "=" inside a
    // value cannot pass for a separator.
    return Address{.scheme = url.scheme().toStdString(),
                   .host = url.host().toStdString(),
                   .port = url.port(),
                   .path = url.path().toStdString(),
                   .query = url.query(QUrl::FullyEncoded).toStdString()};
}

bool isWebAddress(std::string_view text) {
    const auto address = parse(text);
    return address && (address->scheme == "http" || address->scheme == "https") && !address->host.empty();
}

bool isLoopback(std::string_view text) {
    const auto address = parse(text);
    return address && (address->host == "localhost" || QHostAddress(desktop::toQString(address->host)).isLoopback());
}

std::string escape(std::string_view text) {
    return desktop::toQBytes(text).toPercentEncoding().toStdString();
}

std::string encodeFields(const Fields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields)
        encoded += (encoded.empty() ? "" : "&") + escape(name) + '=' + escape(value);
    return encoded;
}

} // namespace Url
