#pragma once

#include <exception>
#include <string>
#include <vector>

/// Exceptions that escaped a callback. Each is logged and the frame goes on; a test fails if any is left.
namespace Faults {

void report(const std::string& what);

/// The faults so far (the first hundred), oldest first.
const std::vector<std::string>& reported();
void clear();

template <class Callback>
void contain(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        report(exception.what());
    }
}

} // namespace Faults
