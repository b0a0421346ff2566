/*
 * Reads host addresses and Redis URLs from text, and gives an empty optional for input it rejects.
 * RedisAddress::parse takes the URL apart from the outside in: scheme, credentials, database, then
 * whatever is left goes to Address::parse. Ports and database numbers both pass through
 * parseNumber.
 */
#include "rooms/Address.h"

#include "platform/Url.h"

#include <charconv>

namespace rooms {
namespace {

constexpr auto none = std::string_view::npos;

} // namespace

std::optional<int> parseNumber(std::string_view text, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not a digit, so `80x` parses and only the
    // `end` check rejects it. Empty and overflowing text set `error`; a minus sign is accepted,
    // hence the test for negatives.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > most)
        return std::nullopt;
    return value;
}

std::optional<Address> Address::parse(std::string_view text, std::optional<std::uint16_t> defaultPort) {
    int port = defaultPort ? *defaultPort : -1;
    // The last colon starts the port unless the text ends in a bracket, so `[::1]` keeps the
    // default and `[::1]:80` gives 80. A bad port replaces the default with -1 and is refused
    // below.
    if (const auto colon = text.rfind(':'); colon != none && !text.ends_with(']')) {
        port = parseNumber(text.substr(colon + 1), 65535).value_or(-1);
        text = text.substr(0, colon);
    }
    if (text.starts_with('[') && text.ends_with(']'))
        text = text.substr(1, text.size() - 2);
    if (port < 0 || text.empty())
        return std::nullopt;
    return Address{std::string(text), static_cast<std::uint16_t>(port)};
}

std::string Address::text() const {
    return (host.find(':') == none ? host : "[" + host + "]") + ":" + std::to_string(port);
}

std::optional<RedisAddress> RedisAddress::parse(std::string_view url) {
    constexpr std::string_view scheme = "redis://";
    if (!url.starts_with(scheme))
        return std::nullopt;
    url.remove_prefix(scheme.size());

    RedisAddress result;
    // Unescaping comes after splitting, so an escaped `@` or `:` is never taken for a separator.
    if (const auto at = url.rfind('@'); at != none) {
        const auto colon = url.substr(0, at).find(':');
        if (colon == none)
            return std::nullopt;
        result.user = Url::unescape(url.substr(0, colon));
        result.password = Url::unescape(url.substr(colon + 1, at - colon - 1));
        url.remove_prefix(at + 1);
    }
    const auto slash = url.find('/');
    const auto database = slash == none || slash + 1 == url.size() ? 0 : parseNumber(url.substr(slash + 1), 65535);
    const auto address = Address::parse(url.substr(0, slash), 6379);
    if (!address || !database)
        return std::nullopt;
    result.address = *address;
    result.database = *database;
    return result;
}

} // namespace rooms
