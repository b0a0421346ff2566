/*
 * Turns the player's record into JSON text and back. Both directions walk the one field list in
 * forEachField, so the names written and the names read cannot drift apart. In reading, Reader
 * fills a default record field by field and notes a misfit, and parse then gives nothing rather
 * than a half-read record.
 */
#include "shell/PlayerData.h"

#include "platform/Json.h"

namespace {

/// Reads the fields of one object, and remembers whether any was of the wrong kind.
struct Reader {
    void read(const char* key, int& field) { take(key, record[key].toInt(), field); }
    void read(const char* key, std::int64_t& field) { take(key, record[key].toLong(), field); }
    void read(const char* key, bool& field) {
        take(key, record[key].isBool() ? std::optional(record[key].asBool()) : std::nullopt, field);
    }
    void read(const char* key, std::vector<int>& field) {
        std::vector<int> values;
        for (const Json& element : record[key].elements())
            if (const auto value = element.toInt())
                values.push_back(*value);
        // If one of five elements is not an int, values holds 4 against a size of 5, and the array
        // is refused instead of being shortened.
        const bool whole = record[key].isArray() && values.size() == record[key].size();
        take(key, whole ? std::optional(values) : std::nullopt, field);
    }

    // An absent key leaves the field's default and is no mistake; a key that is present without a
    // usable value marks the whole record unsound.
    template <class T>
    void take(const char* key, const std::optional<T>& value, T& field) {
        if (value)
            field = *value;
        else if (record.has(key))
            sound = false;
    }

    // Held by reference, so the parsed object must outlive the reader.
    const Json& record;
    bool sound = true;
};

/// The stored names, in the stored order.
template <class Record, class Visit>
void forEachField(Record& record, Visit visit) {
    // A field is saved and loaded only if it has a line here. Changing a name makes existing saves
    // fall back to that field's default.
    visit("TotalMoney", record.TotalMoney);
    visit("TotalQuestion", record.TotalQuestion);
    visit("CorrectAnswers", record.CorrectAnswers);
    visit("WrongAnswers", record.WrongAnswers);
    visit("GamesTotal", record.GamesTotal);
    visit("Wins", record.Wins);
    visit("Last_iq", record.Last_iq);
    visit("Games", record.Games);
    visit("Hearts", record.Hearts);
    visit("Gems", record.Gems);
    visit("OldPlayerGemsAdded", record.OldPlayerGemsAdded);
}

} // namespace

std::optional<PlayerData> PlayerData::parse(std::string_view text) {
    const std::optional<Json> json = Json::parse(text);
    if (!json || !json->isObject())
        return std::nullopt;
    PlayerData data;
    Reader reader{*json};
    forEachField(data, [&](const char* key, auto& field) { reader.read(key, field); });
    return reader.sound ? std::optional(data) : std::nullopt;
}

std::string PlayerData::text() const {
    Json json = Json::object();
    forEachField(*this, [&](const char* key, const auto& field) { json.set(key, field); });
    return json.dump();
}
