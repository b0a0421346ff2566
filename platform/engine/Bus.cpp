/*
 * Keeps one table from message name to type-erased listeners, together with the argument signature
 * they share. The templates in Bus.h hand over the typeid of the std::function type next to each
 * pointer. It is checked on every use of an existing channel, because deliver() casts the void
 * pointers straight back to that type.
 */
#include "platform/engine/Bus.h"

#include <map>
#include <string>

namespace Bus::detail {
namespace {

struct Channel {
    const std::type_info* signature;
    std::map<ListenerId, std::shared_ptr<void>> listeners;
};

std::map<std::string, Channel, std::less<>> channels;
ListenerId lastId = 0;

[[noreturn]] void fail(std::string_view name, const char* problem) {
    throw Error("The message \"" + std::string(name) + "\" " + problem);
}

void requireSignature(std::string_view name, const Channel& channel, const std::type_info& signature) {
    if (*channel.signature != signature)
        fail(name, "has listeners with other arguments");
}

} // namespace

ListenerId add(std::string_view name, const std::type_info& signature, std::shared_ptr<void> listener) {
    Channel& channel = channels.try_emplace(std::string(name), Channel{&signature}).first->second;
    requireSignature(name, channel, signature);
    // Ids only grow, so the key order of the map is the order of subscription.
    channel.listeners.emplace(++lastId, std::move(listener));
    return lastId;
}

void remove(std::string_view name, const std::type_info& signature, ListenerId id) {
    const auto found = channels.find(name);
    if (found == channels.end())
        fail(name, "has no listener to remove");
    requireSignature(name, found->second, signature);
    found->second.listeners.erase(id);
    // Without its last listener the name is free again and may come back with another signature.
    if (found->second.listeners.empty())
        channels.erase(found);
}

std::vector<std::shared_ptr<void>> listeners(std::string_view name, const std::type_info& signature, bool required) {
    // Shared copies let a listener subscribe or unsubscribe during a delivery; one removed midway
    // is still called in that delivery.
    std::vector<std::shared_ptr<void>> present;
    if (const auto found = channels.find(name); found != channels.end()) {
        requireSignature(name, found->second, signature);
        for (const auto& [id, listener] : found->second.listeners)
            present.push_back(listener);
    } else if (required) {
        fail(name, "has no listener");
    }
    return present;
}

} // namespace Bus::detail
