#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rooms {

/// The whole text as a decimal number from 0 to `most`.
std::optional<int> parseNumber(std::string_view text, int most);

struct Address {
    std::string host;
    std::uint16_t port = 0;

    /// `HOST:PORT`, an IPv6 host in brackets. The port may be left out only if there is a default.
    static std::optional<Address> parse(std::string_view text, std::optional<std::uint16_t> defaultPort = {});
    std::string text() const;
};

struct RedisAddress {
    Address address;
    std::string user;
    std::string password;
    int database = 0;

    /// `redis://[[USER]:PASSWORD@]HOST[:PORT][/DATABASE]`
    static std::optional<RedisAddress> parse(std::string_view url);
};

} // namespace rooms
