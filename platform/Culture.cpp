/*
 * Resolves a language tag to an ICU locale and formats whole numbers with it, keeping just strings
 * so that the header needs no ICU.
 */
#include "platform/Culture.h"

#include <unicode/numberformatter.h>

std::optional<Culture> Culture::named(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    // ICU calls do nothing once status holds a failure, so the single check below covers both
    // steps.
    locale.setKeywordValue("numbers", "latn", status);
    // A well-formed tag can still name a language that ICU does not know, which shows as an empty
    // three-letter code.
    if (U_FAILURE(status) || *locale.getISO3Language() == '\0')
        return std::nullopt;
    Culture culture;
    culture.locale = locale.getName();
    culture.language = locale.getLanguage();
    return culture;
}

std::string Culture::formatGrouped(std::int64_t number) const {
    UErrorCode status = U_ZERO_ERROR;
    // This grouping ignores a locale's minimum group size, so Spanish gives 1.234 rather than
    // 1234.
    const icu::UnicodeString formatted = icu::number::NumberFormatter::withLocale(locale.c_str())
                                             .grouping(UNUM_GROUPING_ON_ALIGNED)
                                             .formatInt(number, status)
                                             .toString(status);
    std::string text;
    return U_SUCCESS(status) ? formatted.toUTF8String(text) : std::to_string(number);
}
