#include "platform/ArabicShaping.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

namespace ArabicShaping {

std::string shape(std::string_view richText) {
    const auto source = icu::UnicodeString::fromUTF8(richText);
    std::u16string shaped(static_cast<std::size_t>(source.length()), u' ');
    UErrorCode status = U_ZERO_ERROR;
    // At a fixed length each character can be compared with the one it came from.
    u_shapeArabic(source.getBuffer(), source.length(), shaped.data(), source.length(),
                  U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_FIXED_SPACES_NEAR, &status);
    if (U_FAILURE(status))
        return std::string(richText);

    icu::UnicodeString result;
    for (int i = 0; i < source.length(); ++i) {
        const char16_t form = shaped[static_cast<std::size_t>(i)];
        const bool mergedIntoLigature = form == u' ' && source[i] != u' ';
        // ICU gives vowel marks a width of their own; they belong on their letter.
        if (u_charType(source[i]) == U_NON_SPACING_MARK)
            result += source[i];
        else if (!mergedIntoLigature)
            result += form;
    }
    std::string text;
    return result.toUTF8String(text);
}

} // namespace ArabicShaping
