#include "platform/ArabicShaping.h"

#include "platform/Regex.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>
#include <utility>

namespace ArabicShaping {
namespace {

constexpr char16_t lam = u'\u0644';

bool isMark(char16_t character) {
    return u_charType(character) == U_NON_SPACING_MARK;
}

bool isLamAlef(char16_t form) {
    return form >= u'\uFEF5' && form <= u'\uFEFC';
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
    u_shapeArabic(letters.data(), length, forms.data(), length, U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_GROW_SHRINK,
                  &status);
    if (U_FAILURE(status))
        return std::string(richText);

    // A ligature takes the lam's place, so that the lam's marks follow it, and the alef is left out.
    icu::UnicodeString shaped;
    auto nextForm = forms.begin();
    bool alefIsMerged = false;
    for (const char16_t character : source) {
        if (isMark(character)) {
            shaped += character;
        } else if (!std::exchange(alefIsMerged, false)) {
            alefIsMerged = character == lam && isLamAlef(*nextForm);
            shaped += *nextForm++;
        }
    }
    std::string text;
    return shaped.toUTF8String(text);
}

} // namespace ArabicShaping

bool ArabicShaping::isShaped(std::string_view text) {
    static const Regex joinedForm(R"([\x{FB50}-\x{FDFF}\x{FE70}-\x{FEFC}])");
    return joinedForm.isMatch(text);
}
