#include "platform/Base64.h"

#include "platform/desktop/QtText.h"

namespace Base64 {

std::string encode(std::string_view bytes) {
    return desktop::toQBytes(bytes).toBase64().toStdString();
}

std::optional<std::string> decode(std::string_view text) {
    const auto result =
        QByteArray::fromBase64Encoding(desktop::toQBytes(text), QByteArray::AbortOnBase64DecodingErrors);
    // Qt would also take a text that was cut short.
    if (!result || text.size() % 4 != 0)
        return std::nullopt;
    return result.decoded.toStdString();
}

} // namespace Base64
