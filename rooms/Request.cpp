/*
 * Turns the text of a client's message into one typed request, or into Nonsense with a short
 * reason. The text is parsed without exceptions, its depth is checked before anything copies or
 * writes it, and the op then picks a parser for the remaining fields. Looking up a missing field
 * with brackets adds a null to the message, which the type checks refuse, except for an event's
 * data, which then reads null.
 */
#include "rooms/Request.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace rooms {
namespace {

using nlohmann::json;
using request::Nonsense;

/// The parser does not recurse, but copying and writing a value do.
bool nestsDeeperThan(const json& value, int levels) {
    // Levels count the outer value too: at 1, {"a":1} passes and {"a":[]} does not. The walk stops
    // at 0, so its own recursion is bounded by the limit.
    return value.is_structured() && (levels == 0 || std::any_of(value.begin(), value.end(), [&](const json& inner) {
                                         return nestsDeeperThan(inner, levels - 1);
                                     }));
}

std::optional<std::string> identifier(const json& value, const Limits& limits) {
    if (!value.is_string())
        return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    // Compared as unsigned, because a signed char would make the bytes of UTF-8 letters negative
    // and count them as controls.
    const bool hasControl = std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20; });
    if (text.empty() || text.size() > limits.identifier || hasControl)
        return std::nullopt;
    return text;
}

Request parseHello(json& message, const Limits& limits) {
    std::string lobby;
    // Hexadecimal digits contain no dot, so the parts stay apart: a, eu and 1 give 61.6575.31.
    for (const char* key : {"app", "region", "version"}) {
        const auto part = identifier(message[key], limits);
        if (!part)
            return Nonsense{"bad_hello"};
        lobby += (lobby.empty() ? "" : ".") + hexadecimal(*part);
    }
    return request::Hello{lobby};
}

Request parsePlayer(json& message, const Limits& limits) {
    const json& name = message["name"];
    if (!name.is_string() || name.get_ref<const std::string&>().size() > limits.playerName)
        return Nonsense{"bad_name"};
    // An absent field counts as an empty object; an explicit null is refused.
    const json properties = message.value("properties", json::object());
    if (!properties.is_object() || properties.size() > limits.propertyCount ||
        properties.dump().size() > limits.properties)
        return Nonsense{"bad_properties"};
    return request::SetPlayer{json{{"name", name}, {"properties", properties}}.dump()};
}

Request parseNamedRoom(SeatRequest::Kind kind, json& message, const Limits& limits) {
    const auto room = identifier(message["room"], limits);
    const json listed = message.value("listed", json(true));
    if (!room || !listed.is_boolean())
        return Nonsense{"bad_room"};
    return SeatRequest{.kind = kind, .room = *room, .listed = listed.get<bool>()};
}

Request parseEvent(json& message, const Limits& limits) {
    const json& code = message["code"];
    // The range is checked on the wide value, before narrowing to int could turn a huge code into
    // a small one. A negative or fractional number is not unsigned and fails as well.
    if (!code.is_number_unsigned() || code.get<std::uint64_t>() > 255)
        return Nonsense{"bad_event"};
    // Numbers can grow when they are written out again.
    auto data = message["data"].dump();
    if (data.size() > limits.message)
        return Nonsense{"bad_event"};
    return request::Event{code.get<int>(), std::move(data)};
}

} // namespace

Request parseRequest(std::string_view text, const Limits& limits) {
    // Text that does not parse becomes a discarded value, which is no object.
    json message = json::parse(text, nullptr, false);
    if (!message.is_object())
        return Nonsense{"not_an_object"};
    if (nestsDeeperThan(message, limits.nesting))
        return Nonsense{"too_deep"};

    const json& op = message["op"];
    if (op == "event")
        return parseEvent(message, limits);
    if (op == "hello")
        return parseHello(message, limits);
    if (op == "player")
        return parsePlayer(message, limits);
    if (op == "join_random")
        return SeatRequest{.kind = SeatRequest::Kind::JoinRandom};
    if (op == "create")
        return parseNamedRoom(SeatRequest::Kind::Create, message, limits);
    if (op == "join_or_create")
        return parseNamedRoom(SeatRequest::Kind::JoinOrCreate, message, limits);
    if (op == "close")
        return request::Close{};
    if (op == "leave")
        return request::Leave{};
    return Nonsense{"unknown_op"};
}

std::string jsonString(const std::string& text) {
    // The text need not have passed the parser, so invalid UTF-8 is replaced; the default would
    // throw.
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace rooms
