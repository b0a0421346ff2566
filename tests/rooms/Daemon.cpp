/*
 * Starts programs with fork and exec and ties their life to a Daemon object. The factories return
 * when a connection to the port succeeds, so callers can connect at once. A process number of 0
 * marks an object with nothing left to signal or wait for.
 */
#include "tests/rooms/Daemon.h"

#include "tests/rooms/Peer.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

Daemon Daemon::redis(std::uint16_t port, const std::string& password) {
    Daemon daemon({"redis-server", "--bind", "127.0.0.1", "--port", std::to_string(port), "--save", "", "--logfile",
                   "/dev/null", "--requirepass", password});
    awaitListener(port);
    return daemon;
}

Daemon Daemon::rooms(std::uint16_t port, std::vector<std::string> options) {
    options.insert(options.begin(), {roomsProgram(), "--listen", loopbackAddress(port)});
    Daemon daemon(options);
    awaitListener(port);
    return daemon;
}

Daemon::Daemon(const std::vector<std::string>& command, int terminal, const std::string& log) {
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    // execvp finds the end of the arguments by this null pointer.
    arguments.push_back(nullptr);

    process = fork();
    if (process < 0)
        throw std::runtime_error("Cannot start " + command[0]);
    if (process == 0) {
        // Makes the kernel kill the child if the tests die without running destructors.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (terminal >= 0) {
            dup2(terminal, STDIN_FILENO);
            dup2(terminal, STDOUT_FILENO);
        }
        if (!log.empty())
            dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached when exec fails. Plain exit() would run the exit handlers copied from the tests.
        _exit(127);
    }
}

Daemon::Daemon(Daemon&& other) noexcept : process(std::exchange(other.process, 0)) {}

Daemon::~Daemon() {
    if (process) {
        signal(SIGKILL);
        exitStatus();
    }
}

void Daemon::signal(int number) const {
    if (process)
        kill(process, number);
}

int Daemon::exitStatus() {
    int status = 0;
    // Clears the number first: once reaped, it may belong to another process, which the destructor
    // must not kill.
    waitpid(std::exchange(process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Daemon::program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

std::string loopbackAddress(std::uint16_t port) {
    return "127.0.0.1:" + std::to_string(port);
}
