#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

/// A program running in the background. It is killed with this object, or with the tests if they crash.
class Daemon {
public:
    /// These return once the program listens on `port`.
    static Daemon redis(std::uint16_t port, const std::string& password = {});
    static Daemon rooms(std::uint16_t port, std::vector<std::string> options = {});

    /// A `terminal` descriptor becomes its standard input and output, and the file `log` its standard error.
    explicit Daemon(const std::vector<std::string>& command, int terminal = -1, const std::string& log = {});
    Daemon(Daemon&& other) noexcept;
    ~Daemon();

    void signal(int number) const;
    /// Waits for the end. -1 when a signal caused it.
    int exitStatus();

    /// A program that was built with these tests.
    static std::string program(const std::string& name);
    static std::string roomsProgram() { return program("corvantiske-rooms"); }

private:
    pid_t process;
};

std::string loopbackAddress(std::uint16_t port);
