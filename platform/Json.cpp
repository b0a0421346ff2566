/*
 * Holds a JSON value in a variant and parses, reads, edits and writes it. Parsing feeds the events
 * of nlohmann's parser to Builder, which assembles values from the inside out. Reads that return
 * references fall back on shared static empty values, so a missing member or another kind still
 * gives a valid reference. Other references point into the value itself and last only until that
 * part is changed or destroyed.
 */
#include "platform/Json.h"

#include "platform/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

const Json& null() {
    static const Json value;
    return value;
}

template <class Kind, class Variant>
const Kind& heldOrEmpty(const Variant& value) {
    static const Kind empty;
    const Kind* held = std::get_if<Kind>(&value);
    return held ? *held : empty;
}

/// The last one, since a later duplicate overrides an earlier one.
template <class Members>
auto findMember(Members& members, std::string_view key) {
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [&](const Json::Member& member) { return member.first == key; });
    return found == members.rend() ? nullptr : &found->second;
}

double withShortestDigits(float number) {
    // Prints the shortest digits that read back as the same float, then parses them as a double,
    // so 0.7f is stored as 0.7 and not as its widened binary value.
    char digits[32];
    double widened = 0;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, widened);
    return widened;
}

std::string scalarText(const nlohmann::json& scalar) {
    // With the default handler, dump would throw on text that is not UTF-8.
    return scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

/// Takes the parser's events. Finished values wait on one stack, so each container is allocated once, at its size.
class Json::Builder final : public nlohmann::json::json_sax_t {
public:
    // Holds finished values and the names and children of containers still open; after a
    // successful parse just the root is left.
    std::vector<Json> values;
    std::string error;

    bool null() override { return add(); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(std::int64_t number) override { return add(number); }
    // From 2^63 on a number does not fit the signed kind and becomes a double, which may round its
    // last digits.
    bool number_unsigned(std::uint64_t number) override {
        return std::in_range<std::int64_t>(number) ? add(number) : add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return add(std::string_view(text)); }
    // A name goes on the stack like any string, so an open object lies there as name, value, name,
    // value.
    bool key(std::string& text) override { return string(text); }
    bool binary(binary_t&) override { return false; }
    bool start_array(std::size_t) override { return open(); }
    bool start_object(std::size_t) override { return open(); }

    bool end_array() override {
        return close(Array(std::make_move_iterator(firstInside()), std::make_move_iterator(values.end())));
    }

    bool end_object() override {
        Object members;
        // For {"a":1,"b":2} four entries lie above the object's start, which makes two members.
        members.reserve((values.size() - starts.back()) / 2);
        // Duplicate names are all kept: lookups find the last, while size and dump still include
        // the others.
        for (auto name = firstInside(); name != values.end(); name += 2)
            members.emplace_back(std::get<std::string>(std::move(name->value)), std::move(name[1]));
        return close(std::move(members));
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        error = "not valid JSON at byte " + std::to_string(position);
        return false;
    }

private:
    // Without an argument this adds a default Json, which is null.
    template <class... Value>
    bool add(Value... scalar) {
        values.emplace_back(scalar...);
        return true;
    }

    // Remembers where the container's children will begin. The 64th nested container is accepted
    // and the 65th ends the parse.
    bool open() {
        starts.push_back(values.size());
        if (starts.size() > maxDepth)
            error = "JSON nested too deeply";
        // Returning false stops the parser without a parse_error event, so the message set here
        // survives.
        return error.empty();
    }

    // The children must have been moved into the container before this call, since resize destroys
    // their slots. The container then takes their place as one finished value of the level around
    // it.
    template <class Container>
    bool close(Container container) {
        values.resize(starts.back());
        starts.pop_back();
        values.emplace_back().value = std::move(container);
        return true;
    }

    Array::iterator firstInside() { return values.begin() + static_cast<std::ptrdiff_t>(starts.back()); }

    std::vector<std::size_t> starts;
};

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
    Builder builder;
    // The parser succeeds only when the whole text is one value, so the stack then holds exactly
    // the root.
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder))
        return std::move(builder.values.front());
    if (error)
        *error = builder.error;
    return std::nullopt;
}

Json Json::array(Array elements) {
    Json json;
    json.value = std::move(elements);
    return json;
}

Json Json::object(Object members) {
    Json json;
    json.value = std::move(members);
    return json;
}

Json Json::object() {
    return object(Object());
}

Json::Json() = default;
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(std::string_view text) : value(std::in_place_type<std::string>, text) {}
// The pointer must not be null, as string_view reads up to the terminator.
Json::Json(const char* text) : Json(std::string_view(text)) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
Json::Json(float number) : value(withShortestDigits(number)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both go through a temporary, so that a value can be replaced by one of its own parts.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    auto taken = std::move(other.value);
    value = std::move(taken);
    return *this;
}

bool Json::isNull() const {
    return std::holds_alternative<std::monostate>(value);
}

bool Json::isBool() const {
    return std::holds_alternative<bool>(value);
}

bool Json::isNumber() const {
    return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value);
}

bool Json::isString() const {
    return std::holds_alternative<std::string>(value);
}

bool Json::isArray() const {
    return std::holds_alternative<Array>(value);
}

bool Json::isObject() const {
    return std::holds_alternative<Object>(value);
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = findMember(members(), key);
    return member ? *member : null();
}

const Json& Json::operator[](std::size_t index) const {
    return index < elements().size() ? elements()[index] : null();
}

bool Json::has(std::string_view key) const {
    return findMember(members(), key) != nullptr;
}

std::size_t Json::size() const {
    return isObject() ? members().size() : elements().size();
}

const Json::Array& Json::elements() const {
    return heldOrEmpty<Array>(value);
}

const Json::Object& Json::members() const {
    return heldOrEmpty<Object>(value);
}

const std::string& Json::asString() const {
    return heldOrEmpty<std::string>(value);
}

bool Json::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(value) : fallback;
}

int Json::asInt(int fallback) const {
    return toInt().value_or(fallback);
}

std::int64_t Json::asLong(std::int64_t fallback) const {
    return toLong().value_or(fallback);
}

double Json::asDouble(double fallback) const {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*whole);
    // Integers have returned above, so a number here holds a double and std::get cannot throw.
    return isNumber() ? std::get<double>(value) : fallback;
}

std::optional<int> Json::toInt() const {
    const auto number = toLong();
    // A number too large for int, such as 3000000000, gives nothing instead of wrapping round, and
    // asInt then returns its fallback.
    if (number && std::in_range<int>(*number))
        return static_cast<int>(*number);
    return std::nullopt;
}

std::optional<std::int64_t> Json::toLong() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return *whole;
    // The cast is defined only within the range of 64 bits: the bound refuses 2^63 and infinity,
    // and NaN fails the comparison with its truncation. So 3.0 gives 3, but 3.5 does not pass.
    if (const auto* real = std::get_if<double>(&value); real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63)
        return static_cast<std::int64_t>(*real);
    return Strings::parseLong(asString());
}

std::string Json::toText() const {
    return isString() || isNull() ? asString() : dump();
}

Json& Json::set(std::string_view key, Json member) {
    auto& all = isObject() ? std::get<Object>(value) : value.emplace<Object>();
    // Replaces the member that a lookup would find; an earlier duplicate stays hidden behind it. A
    // new key goes to the end, which keeps the order.
    if (Json* existing = findMember(all, key))
        *existing = std::move(member);
    else
        all.emplace_back(key, std::move(member));
    return *this;
}

Json& Json::push(Json element) {
    (isArray() ? std::get<Array>(value) : value.emplace<Array>()).push_back(std::move(element));
    return *this;
}

// Recurses once per level of nesting. The limit maxDepth is applied by parse, not to values built
// with set and push.
std::string Json::dump() const {
    std::vector<std::string> parts;
    if (isArray()) {
        for (const Json& element : elements())
            parts.push_back(element.dump());
        return '[' + Strings::join(parts, ",") + ']';
    }
    if (isObject()) {
        for (const auto& [key, member] : members())
            parts.push_back(scalarText(key) + ':' + member.dump());
        return '{' + Strings::join(parts, ",") + '}';
    }
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return std::to_string(*whole);
    // A whole double keeps its ".0", so 3.0 parses back as a double, and nlohmann writes NaN and
    // infinities as null.
    if (isNumber())
        return scalarText(asDouble());
    if (isBool())
        return scalarText(asBool());
    return isString() ? scalarText(asString()) : "null";
}

bool Json::operator==(const Json& other) const {
    // The kind counts as well as the content: the integer 3 differs from the double 3.0. Objects
    // with the same members in another order are unequal too.
    return value == other.value;
}
