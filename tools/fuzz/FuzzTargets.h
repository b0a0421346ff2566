#pragma once

#include "tools/fuzz/FuzzRig.h"

/// One entry point for each kind of bytes that come from outside. Its inputs are kept in inputs/<name>/.
const std::map<std::string, FuzzRig::Target>& fuzzTargets();
