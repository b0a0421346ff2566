/*
 * Changes a JSON text and keeps it JSON: mutate() parses one line, sends it through changed() one
 * or more times and writes it back. Each pass walks down a single random path and alters one place
 * on it. The draws come from the Dice passed in, so the same seed and text give the same mutant.
 */
#include "tools/fuzz/JsonMutator.h"

#include "platform/Json.h"
#include "platform/Strings.h"

#include <climits>

namespace {

Json edgeNumber(Dice& dice) {
    if (dice.chance(0.15))
        return dice.oneOf<std::int64_t>({INT64_MAX, INT64_MIN, 1LL << 32, 253402300800});
    return dice.oneOf({0, 1, -1, 2, 4, 5, 15, 16, 100, 1'000'000, INT_MAX, INT_MAX, INT_MAX - 1, INT_MIN, INT_MIN});
}

Json edgeText(Dice& dice) {
    // The whole list is built before the draw, so edgeNumber() uses up draws even when another
    // text is chosen.
    return dice.oneOf<std::string>({"", " ", "..", "../../x", "@", "{0}", "<size=99999>x", "لا", std::string(1, '\0'),
                                    std::string(600, 'W'), "0001-01-01", "9999-12-31T23:59:59",
                                    edgeNumber(dice).dump()});
}

// For an object, a repeat means the same key twice. The list must not be empty.
template <class List>
void dropOrRepeat(List& list, int at, Dice& dice) {
    if (dice.chance(0.5))
        list.erase(list.begin() + at);
    else
        list.push_back(typename List::value_type(list[at]));
}

Json changed(const Json& value, Dice& dice) {
    if (dice.chance(0.02))
        return dice.oneOf({Json(), Json(1e300), Json::array(), Json::object(), edgeNumber(dice), edgeText(dice)});
    // Plain values, null and empty containers end the walk. {"a": [5]} leads by way of a and
    // element 0 to the 5, which edgeNumber() then replaces.
    if (value.size() == 0)
        return value.isBool() ? Json(!value.asBool()) : value.isNumber() ? edgeNumber(dice) : edgeText(dice);

    const int at = dice.below(value.size());
    Json::Array elements = value.elements();
    Json::Object members = value.members();
    if (dice.chance(0.1)) {
        value.isArray() ? dropOrRepeat(elements, at, dice) : dropOrRepeat(members, at, dice);
    } else {
        Json& inner = value.isArray() ? elements[at] : members[at].second;
        inner = changed(inner, dice);
    }
    return value.isArray() ? Json::array(elements) : Json::object(members);
}

} // namespace

std::optional<std::string> JsonMutator::mutate(const std::string& text, Dice& dice) {
    std::vector<std::string> lines = Strings::split(text, "\n");
    const int at = dice.below(lines.size());
    std::optional<Json> value = Json::parse(lines[at]);
    if (!value)
        return std::nullopt;
    for (int changes = dice.oneOf({1, 1, 3, 10}); changes > 0; --changes)
        value = changed(*value, dice);
    lines[at] = value->dump();
    // A text of one line keeps that line.
    if (lines.size() > 1 && dice.chance(0.3))
        dropOrRepeat(lines, dice.below(lines.size()), dice);
    return Strings::join(lines, "\n");
}
