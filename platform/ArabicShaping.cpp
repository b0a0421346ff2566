#include "platform/ArabicShaping.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

namespace ArabicShaping {
namespace {

constexpr char16_t lam = u'\u0644';

bool isMark(char16_t character) {
    return u_charType(character) == U_NON_SPACING_MARK;
}

} // namespace

std::string shape(std::string_view richText) {
    const auto decoded = icu::UnicodeString::fromUTF8(richText);
    const std::u16string_view source(decoded.getBuffer(), static_cast<std::size_t>(decoded.length()));

    // ICU would give vowel marks a width of their own, so they sit out the shaping and then return to their letters.
    std::u16string letters(source);
    std::erase_if(letters, isMark);
    std::u16string forms = letters;
    const auto length = static_cast<int>(letters.size());
    UErrorCode status = U_ZERO_ERROR;
    u_shapeArabic(letters.data(), length, forms.data(), length,
                  U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_FIXED_SPACES_NEAR, &status);
    if (U_FAILURE(status))
        return std::string(richText);

    // A ligature takes the alef's place and leaves a space in the lam's; the lam's marks need it to come first.
    for (std::size_t i = 1; i < forms.size(); ++i)
        if (letters[i - 1] == lam && forms[i - 1] == u' ')
            std::swap(forms[i - 1], forms[i]);

    icu::UnicodeString shaped;
    auto nextForm = forms.begin();
    for (const char16_t character : source) {
        const char16_t form = isMark(character) ? character : *nextForm++;
        const bool mergedIntoLigature = form == u' ' && character != u' ';
        if (!mergedIntoLigature)
            shaped += form;
    }
    std::string text;
    return shaped.toUTF8String(text);
}

} // namespace ArabicShaping
