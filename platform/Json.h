#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A JSON value. Reading never throws and never copies: what is missing or of another kind reads as null, empty or
/// the fallback, so `root["events"][3]["id"].asInt()` is safe on any input. Objects keep their members' order.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    /// Deeper documents are refused, which keeps hostile input from exhausting the stack.
    static constexpr std::size_t maxDepth = 64;

    /// Nothing when `text` is not one JSON value; `error` then says why, without quoting the text.
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);
    static Json array(Array elements = {});
    /// `Json::object({{"id", 7}, {"name", "Nora"}})`
    static Json object(Object members);
    static Json object();

    Json();
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(std::int64_t number);
    Json(double number);
    /// Written with the digits the float has: 0.7, not 0.699999988.
    Json(float number);
    template <std::integral Integer>
    Json(Integer number) : Json(static_cast<std::int64_t>(number)) {
        if constexpr (std::same_as<Integer, bool>)
            value = number;
    }
    template <class Element>
    Json(const std::vector<Element>& elements) : Json(array(Array(elements.begin(), elements.end()))) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    bool has(std::string_view key) const;
    /// The number of elements or members.
    std::size_t size() const;
    const Array& elements() const;
    const Object& members() const;

    /// Empty unless this is a string.
    const std::string& asString() const;
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    std::int64_t asLong(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    /// A whole number in range, also when it is written as 3.0 or "3". `asInt` and `asLong` read the same.
    std::optional<int> toInt() const;
    std::optional<std::int64_t> toLong() const;
    /// A string as it is, null as the empty text, anything else as its JSON text.
    std::string toText() const;

    /// Adds or replaces a member. A value that is not an object becomes an empty one first.
    Json& set(std::string_view key, Json member);
    /// Appends an element. A value that is not an array becomes an empty one first.
    Json& push(Json element);

    /// UTF-8 with no white space. Bytes that are not UTF-8 become U+FFFD.
    std::string dump() const;

    bool operator==(const Json& other) const;

private:
    class Builder;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};
