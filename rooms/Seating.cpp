/*
 * Gives requests and client text the plain forms in which they travel.
 */
#include "rooms/Seating.h"

namespace rooms {

const char* nameOf(SeatRequest::Kind kind) {
    switch (kind) {
    case SeatRequest::Kind::JoinRandom:
        return "join_random";
    case SeatRequest::Kind::Create:
        return "create";
    case SeatRequest::Kind::JoinOrCreate:
        return "join_or_create";
    }
    return "";
}

std::string hexadecimal(const std::string& text) {
    constexpr char digits[] = "0123456789abcdef";
    std::string result;
    // Unsigned, since a negative byte would index outside the digits. The text eu gives 6575.
    for (const unsigned char byte : text)
        result += {digits[byte >> 4], digits[byte & 15]};
    return result;
}

} // namespace rooms
