#pragma once

#include <stdexcept>
#include <utility>

/// Base of every platform interface. An implementation serves for as long as it lives, and the game reaches it as
/// `Interface::get()`. The application builds only those that nobody serves yet, so a test replaces a service by
/// constructing its fake before the game.
template <class Interface>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool isServed() { return current != nullptr; }

    static Interface& get() {
        if (!current)
            throw std::logic_error(__PRETTY_FUNCTION__);
        return static_cast<Interface&>(*current);
    }

protected:
    Service() : previous(std::exchange(current, this)) {}
    virtual ~Service() { current = previous; }

private:
    static inline Service* current = nullptr;
    Service* previous;
};
