/*
 * Answers a key from the current language first and from English second, then fills in the tokens
 * of the text it found. English is loaded once by the constructor and kept, while a language
 * change replaces only the other table, which stays empty as long as English is current.
 */
#include "foundation/LocalizationTable.h"

#include "platform/Files.h"
#include "platform/PlatformLog.h"
#include "platform/Regex.h"

namespace {

constexpr char fallbackLanguage[] = "English";

} // namespace

LocalizationTable::LocalizationTable() : english(load(fallbackLanguage)), language(fallbackLanguage) {}

LocalizationTable::Entries LocalizationTable::load(const std::string& name) {
    const Json table = Files::get().jsonResource("lang/" + name);
    Entries entries;
    for (const auto& [key, value] : table.members())
        if (value.isString())
            entries.emplace(key, value.asString());
    return entries;
}

void LocalizationTable::setLanguage(const std::string& name) {
    if (name == language)
        return;
    language = name;
    translated = name == fallbackLanguage ? Entries() : load(name);
    reportedKeys.clear();
}

const std::string* LocalizationTable::find(const std::string& key) const {
    for (const Entries* entries : {&translated, &english})
        if (const auto found = entries->find(key); found != entries->end())
            return &found->second;
    return nullptr;
}

std::string LocalizationTable::text(const std::string& key, const std::string& fallback) const {
    const std::string* found = find(key);
    // A table that is missing as a whole was logged when it was loaded.
    const bool isGap = !found || (!translated.empty() && !translated.contains(key));
    // The insertion succeeds only for a key not yet in the set, so a text requested again and
    // again is logged once until the language changes.
    if (isGap && reportedKeys.insert(key).second)
        PlatformLog::warning("The " + language + " table has no text for \"" + key + "\"");
    return found ? replaceTokens(*found) : fallback;
}

std::string LocalizationTable::replaceTokens(const std::string& text) const {
    if (text.find('{') == std::string::npos)
        return text;
    static const Regex token(R"(\{([A-Za-z_]\w*)\})");
    // Names are looked up with find, not text, so two keys that name each other cannot recurse,
    // and an unknown name stays in its braces.
    return token.replace(text, [this](const Regex::Groups& match) {
        const std::string* replacement = find(match[1]);
        return replacement ? *replacement : match[0];
    });
}
