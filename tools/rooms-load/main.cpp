/*
 * Reads the options, runs the load and prints seats, losses, delays and the cost to the watched
 * processes. Processor time is sampled at the start and the end of play, so seating is left out of
 * it. The exit code is 0 for a flawless run, 1 for any loss or failure and 2 if the run could not
 * start as asked.
 */
#include "rooms/Address.h"
#include "rooms/OpenFiles.h"
#include "tools/rooms-load/Load.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

constexpr char usage[] = R"(Usage: corvantiske-rooms-load --port PORT... [--duels N] [--seconds N] [--watch PID...]

Plays duels against rooms services on 127.0.0.1: every ten seconds a question and two answers.
Fails if a player is not seated or dropped, or an event is lost.

  --port PORT  a service; with several, each duel spans two of them
  --duels N    1 to 25000 (100)
  --seconds N  1 to 600 (30)
  --watch PID  a process whose memory and processor time to report
)";

struct Watched {
    int pid;
    double busySeconds = 0;
};

// Adds user and system time, which come in clock ticks: 250 and 50 at 100 ticks a second make 3
// seconds. Gives 0 if the process does not exist.
double processorSeconds(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    constexpr int fieldsAfterName = 11;
    std::string skipped;
    // The name stands in brackets and may contain spaces, so fields can only be counted from
    // behind it.
    std::getline(stat, skipped, ')');
    for (int i = 0; i < fieldsAfterName; ++i)
        stat >> skipped;
    double user = 0;
    double system = 0;
    stat >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// VmHWM is the largest resident memory since the process began, not just during this run. 512000
// KiB give 524 MB; without the entry the result is 0.
double peakMegabytes(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:")
            status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

bool applyOption(std::string_view option, std::string_view value, Load::Plan& plan, std::vector<Watched>& watched) {
    // Text that is no number becomes 0, which the last line refuses for every option. A number
    // above an option's limit matches no branch and is refused too.
    const int number = rooms::parseNumber(value, 1 << 22).value_or(0);
    if (option == "--port" && number <= 65535)
        plan.ports.push_back(static_cast<std::uint16_t>(number));
    else if (option == "--duels" && number <= 25'000)
        plan.duels = number;
    else if (option == "--seconds" && number <= 600)
        plan.duration = std::chrono::seconds(number);
    else if (option == "--watch")
        watched.push_back({number});
    else
        return false;
    return number > 0;
}

void report(const Load::Plan& plan, Load::Outcome& outcome, const std::vector<Watched>& watched) {
    auto& delays = outcome.delays;
    std::printf("duels    %d of %d seated, %d connections failed\n", outcome.duelsSeated, plan.duels,
                outcome.connectionsFailed);
    // Lost means not delivered as it should be, so misdelivered events count here as well: of 100
    // sent with 97 good and 2 misdelivered, 3 are lost.
    std::printf("events   %zu sent, %zu lost, %zu misdelivered\n", outcome.eventsSent,
                outcome.eventsSent - delays.size(), outcome.eventsMisdelivered);
    // Without this check the index below would wrap around for an empty list.
    if (!delays.empty()) {
        std::sort(delays.begin(), delays.end());
        const auto within = [&](std::size_t perMille) {
            // Rounds down to an existing entry: of 2001 delays, 990 picks index 1980 and 1000 the
            // last.
            return std::chrono::duration<double, std::milli>(delays[(delays.size() - 1) * perMille / 1000]).count();
        };
        std::printf("delay    50%% %.2f ms, 99%% %.2f ms, 99.9%% %.2f ms, all %.2f ms\n", within(500), within(990),
                    within(999), within(1000));
    }
    // The share is of one core, so 4.5 busy seconds in 30 are 15%, and several busy threads can
    // exceed 100%.
    for (const auto& [pid, busySeconds] : watched)
        std::printf("process  %d: %.0f MB at its peak, %.0f%% of a core\n", pid, peakMegabytes(pid),
                    100 * busySeconds / static_cast<double>(plan.duration.count()));
}

} // namespace

int main(int argc, char** argv) {
    Load::Plan plan;
    std::vector<Watched> watched;
    // Options come in pairs after the program's name, so the count must be odd; this also keeps
    // the access to the value within the array.
    bool isUnderstood = argc % 2 == 1;
    for (int i = 1; isUnderstood && i < argc; i += 2)
        isUnderstood = applyOption(argv[i], argv[i + 1], plan, watched);
    if (!isUnderstood || plan.ports.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    // Each duel takes two sockets here, so 1024 of them allow 512 duels.
    if (const auto sockets = rooms::claimSockets(); sockets / 2 < static_cast<std::size_t>(plan.duels)) {
        std::fprintf(stderr, "The limit on open files allows only %zu duels.\n", sockets / 2);
        return 2;
    }

    // One function serves both ends by subtracting what it stored before: 12 - 0 = 12 at the
    // start, then 16.5 - 12 = 4.5 at the end. It therefore has to run exactly twice.
    plan.onPlayBegins = plan.onPlayEnds = [&] {
        for (Watched& process : watched)
            process.busySeconds = processorSeconds(process.pid) - process.busySeconds;
    };
    try {
        auto outcome = Load::run(plan);
        report(plan, outcome, watched);
        // Comparing the delays with the events sent is what catches events that never arrived.
        const bool isFlawless = outcome.duelsSeated == plan.duels && outcome.connectionsFailed == 0 &&
                                outcome.eventsMisdelivered == 0 && outcome.delays.size() == outcome.eventsSent;
        return isFlawless ? 0 : 1;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "The run broke off: %s\n", exception.what());
        return 1;
    }
}
