#pragma once

#include "rooms/Limits.h"
#include "rooms/Seating.h"

#include <string_view>

namespace rooms {
namespace request {

struct Hello {
    std::string lobby;
};
struct SetPlayer {
    std::string profile;
};
struct Close {};
struct Event {
    int code = 0;
    /// JSON, on one line.
    std::string data;
};
struct Leave {};
struct Nonsense {
    const char* reason;
};

} // namespace request

/// A client's message, checked against the limits. A `SeatRequest` still lacks its lobby and its profile.
using Request = std::variant<request::Hello, request::SetPlayer, SeatRequest, request::Close, request::Event,
                             request::Leave, request::Nonsense>;

Request parseRequest(std::string_view message, const Limits& limits);

/// `text` as a JSON string.
std::string jsonString(const std::string& text);

} // namespace rooms
