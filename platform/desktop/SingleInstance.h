#pragma once

#include "platform/Launch.h"

#include <memory>

namespace desktop {

/// Lets one game at a time run on a data folder. A later start hands what it was started with to that one.
class SingleInstance {
public:
    /// Claims the folder, when it is free, until this object or the process ends.
    explicit SingleInstance(const std::string& dataDir);
    ~SingleInstance();

    bool isFirst() const { return first; }

    /// For the first: from now on later starts reach `Launch`. Needs the Qt application, and must not outlive it.
    [[nodiscard]] std::shared_ptr<void> listen() const;
    /// For the others. Throws when the running game does not answer. Needs a Qt application.
    void handOver(const Launch::Intent& intent) const;

private:
    int folder = -1;
    bool first = true;
    std::string socketPath;
};

} // namespace desktop
