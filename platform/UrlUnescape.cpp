// Apart from Url.cpp so that the rooms service, which has no Qt, can use it too.
#include "platform/Url.h"

#include <charconv>

namespace Url {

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

} // namespace Url
