#pragma once

#include <functional>

/// Runs Qt's events and the services' answers until `condition` holds. False when ten real seconds were not enough.
[[nodiscard]] bool pumpUntil(const std::function<bool()>& condition);
