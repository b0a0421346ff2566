#pragma once

#include <memory>
#include <utility>
#include <vector>

struct Options;

/// Owns the platform's services. It builds only those that nobody serves yet, and destroys them in reverse order.
class Services {
public:
    /// Needs the Qt application. Throws std::runtime_error, worded for the player, when the game cannot start.
    explicit Services(const Options& options);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

private:
    template <class Implementation, class... Arguments>
    void provide(Arguments&&... arguments) {
        if (!Implementation::isServed())
            owned.services.push_back(std::make_shared<Implementation>(std::forward<Arguments>(arguments)...));
    }

    // A member of its own, so that the order also holds when the constructor throws.
    struct Stack {
        ~Stack() {
            while (!services.empty())
                services.pop_back();
        }
        std::vector<std::shared_ptr<void>> services;
    } owned;
};
