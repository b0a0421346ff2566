#pragma once

#include <algorithm>
#include <cstddef>
#include <sys/resource.h>

namespace rooms {

/// Takes all the file descriptors that the system allows this process, and says how many sockets that leaves room for.
inline std::size_t claimSockets() {
    constexpr rlim_t otherFiles = 32;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlimit raised{files.rlim_max, files.rlim_max};
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
        files = raised;
    return files.rlim_cur - std::min(files.rlim_cur, otherFiles);
}

} // namespace rooms
