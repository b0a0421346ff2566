#pragma once

enum class ManagerStatus { Shutdown, Initializing, Started };

/// A core manager that `Managers` starts and then waits for.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    virtual ManagerStatus status() const = 0;
    virtual void Startup() = 0;
};
