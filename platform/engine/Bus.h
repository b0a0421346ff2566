#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// Named messages with up to three arguments. A name keeps one signature for as long as it has listeners. Components
/// subscribe with Component::listen.
namespace Bus {

using ListenerId = std::uint64_t;

struct Error : std::logic_error {
    using std::logic_error::logic_error;
};

namespace detail {

template <class... Args>
using Listener = std::function<void(const Args&...)>;

ListenerId add(std::string_view name, const std::type_info& signature, std::shared_ptr<void> listener);
void remove(std::string_view name, const std::type_info& signature, ListenerId id);
std::vector<std::shared_ptr<void>> listeners(std::string_view name, const std::type_info& signature, bool required);

template <class... Args>
void deliver(std::string_view name, bool required, const Args&... args) {
    static_assert(sizeof...(Args) <= 3);
    for (const auto& listener : listeners(name, typeid(Listener<Args...>), required))
        (*static_cast<Listener<Args...>*>(listener.get()))(args...);
}

} // namespace detail

/// Throws when the name has listeners of another signature.
template <class... Args>
ListenerId addListener(std::string_view name, std::type_identity_t<detail::Listener<Args...>> listener) {
    using Listener = detail::Listener<Args...>;
    return detail::add(name, typeid(Listener), std::make_shared<Listener>(std::move(listener)));
}

/// Throws when the name has no listeners, or ones of another signature.
template <class... Args>
void removeListener(std::string_view name, ListenerId id) {
    detail::remove(name, typeid(detail::Listener<Args...>), id);
}

/// Calls the listeners present now, in the order they subscribed. An exception in one stops the delivery and reaches
/// the caller. Throws when nobody listens, or when the argument types are not exactly the listeners'.
template <class... Args>
void broadcast(std::string_view name, const Args&... args) {
    detail::deliver(name, true, args...);
}

/// The same, for a message that nobody needs to hear.
template <class... Args>
void broadcastIfHeard(std::string_view name, const Args&... args) {
    detail::deliver(name, false, args...);
}

} // namespace Bus
