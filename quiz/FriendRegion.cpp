/*
 * Maps a locale and a language name to a set of friends through a chain of tests in which the
 * first match wins. The order therefore carries meaning: narrow cases such as "pt_BR" have to
 * stand before wide ones such as "pt".
 */
#include "quiz/FriendRegion.h"

#include "platform/Strings.h"

#include <algorithm>

FriendRegion FriendRegion::of(std::string_view locale, std::string_view systemLanguage) {
    using Texts = std::initializer_list<std::string_view>;
    const auto startsWith = [&](Texts starts) {
        return std::ranges::any_of(starts, [&](std::string_view start) { return locale.starts_with(start); });
    };
    const auto contains = [&](Texts parts) {
        return std::ranges::any_of(parts, [&](std::string_view part) { return Strings::contains(locale, part); });
    };
    // The name must match in full, so "Chinese" does not cover "ChineseTraditional".
    const auto speaks = [&](Texts languages) { return std::ranges::count(languages, systemLanguage) > 0; };
    const auto chosen = [&](Set set, const char* title) {
        return FriendRegion{set, Strings::format("Using {0} (ID: {1})", title, locale)};
    };
    constexpr const char* asiaAndSouthAmerica = "Asia, India and Latin America friends set";

    // Either sign is enough, so a device with the locale "en_US" and the language "Polish" gets
    // this set, before the test for "en" is reached.
    if (startsWith({"ru", "uk", "be", "pl"}) || speaks({"Polish", "Russian", "Ukrainian", "Belarusian"}))
        return chosen(Set::Slavic, "Slavic friends set");
    // Any "es_" locale but Spain's counts, such as "es_MX". The language tests catch other
    // spellings, such as "es-MX", which does not start with "es_".
    if ((startsWith({"es_"}) && locale != "es_ES") || startsWith({"pt_BR"}) ||
        (speaks({"Spanish"}) && contains({"MX", "AR", "CO", "CL", "PE", "VE", "LATAM"})) ||
        (speaks({"Portuguese"}) && contains({"BR"})))
        return chosen(Set::AsiaAndSouthAmerica, asiaAndSouthAmerica);
    if (startsWith({"en", "fr", "de", "it", "es_ES"}) || speaks({"English", "French", "German", "Italian"}) ||
        (speaks({"Spanish"}) && locale == "es"))
        return chosen(Set::Western, "Western friends set");
    if (startsWith({"ar", "tr", "fa"}) || speaks({"Turkish", "Arabic"}))
        return chosen(Set::MiddleEast, "Middle East friends set");
    // "_IN" serves locales that no earlier test took, such as "kn_IN".
    if (startsWith({"zh", "ja", "ko", "hi", "bn", "te", "mr", "ta", "gu", "th"}) || contains({"_IN"}) ||
        speaks({"Japanese", "Korean", "Thai", "ChineseTraditional", "Chinese"}))
        return chosen(Set::AsiaAndSouthAmerica, asiaAndSouthAmerica);
    // Brazil has been dealt with above, so "pt_PT" and a bare "pt" end here.
    if (startsWith({"pt"}) || speaks({"Portuguese"}))
        return chosen(Set::Western, "Western friends set (Portugal)");
    if (startsWith({"sw", "af"}) || contains({"_ZA", "_KE", "_NG", "_TZ"}))
        return chosen(Set::African, "African friends set");
    // Reached when neither locale nor language matched; the log line then names the locale.
    return {Set::Default,
            Strings::format("Could not accurately determine region ({0}). Using default friends set", locale)};
}
