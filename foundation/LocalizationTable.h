#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

/// The texts of one language, from the resource "lang/" + its name. English stands in for a table or a key that is
/// missing, and each gap is logged once.
class LocalizationTable {
public:
    LocalizationTable();

    void setLanguage(const std::string& name);

    /// A token such as `{app_name}` that names another key is replaced by that key's text; `{0}` stays.
    std::string text(const std::string& key, const std::string& fallback = {}) const;

private:
    using Entries = std::unordered_map<std::string, std::string>;

    static Entries load(const std::string& name);
    const std::string* find(const std::string& key) const;
    std::string replaceTokens(const std::string& text) const;

    Entries english;
    Entries translated;
    std::string language;
    mutable std::unordered_set<std::string> reportedKeys;
};
