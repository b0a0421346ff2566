#include "platform/Url.h"

#include "platform/desktop/QtText.h"

#include <QHostAddress>
#include <QUrl>
#include <charconv>

namespace Url {

std::optional<Address> parse(std::string_view text) {
    const QUrl url(desktop::toQString(text), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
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

// Qt's decoder turns a broken escape into an arbitrary byte.
std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string encodeFields(const Fields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields)
        encoded += (encoded.empty() ? "" : "&") + escape(name) + '=' + escape(value);
    return encoded;
}

} // namespace Url
