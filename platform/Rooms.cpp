/*
 * Holds the parts of the rooms service that do not depend on a connection: lookups in players and
 * events, names of causes, and the list of listeners. The list holds plain pointers that it does
 * not own, so each listener takes itself off when it is destroyed.
 */
#include "platform/Rooms.h"

#include <algorithm>

namespace {

// Checks the type before `std::get`, which would throw on a mismatch.
template <class Value>
std::optional<Value> valueAt(const Rooms::Event::Content& content, const std::string& key) {
    const auto found = content.find(key);
    if (found == content.end() || !std::holds_alternative<Value>(found->second))
        return std::nullopt;
    return std::get<Value>(found->second);
}

} // namespace

std::string Rooms::Player::property(const std::string& key) const {
    const auto found = properties.find(key);
    return found == properties.end() ? std::string() : found->second;
}

std::optional<std::int32_t> Rooms::Event::integer(const std::string& key) const {
    return valueAt<std::int32_t>(content, key);
}

std::optional<std::string> Rooms::Event::text(const std::string& key) const {
    return valueAt<std::string>(content, key);
}

std::string Rooms::nameOf(DisconnectCause cause) {
    switch (cause) {
    case DisconnectCause::Requested:
        return "Requested";
    case DisconnectCause::CannotConnect:
        return "CannotConnect";
    case DisconnectCause::ConnectionLost:
        return "ConnectionLost";
    case DisconnectCause::Timeout:
        return "Timeout";
    case DisconnectCause::ServiceUnavailable:
        return "ServiceUnavailable";
    }
    // Reached only by a value outside the enum.
    return {};
}

// A listener may outlive the service, and then there is no list left to leave.
Rooms::Listener::~Listener() {
    if (isServed())
        get().removeListener(*this);
}

void Rooms::addListener(Listener& listener) {
    if (!isListening(&listener))
        listeners.push_back(&listener);
}

void Rooms::removeListener(Listener& listener) {
    std::erase(listeners, &listener);
}

bool Rooms::isMasterClient() const {
    const Room* room = currentRoom();
    return room && room->localActor == room->masterActor;
}

// `tell` asks this before each call, because an earlier listener in its copied list may have
// removed or destroyed a later one.
bool Rooms::isListening(const Listener* listener) const {
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}
