/*
 * Filters messages by severity: D and W ask IsLoggingEnabled first, which is false while no Parser
 * exists, and E goes to the platform log unconditionally.
 */
#include "foundation/Log.h"

#include "platform/PlatformLog.h"
#include "quiz/Parser.h"

bool Log::IsLoggingEnabled() {
    return Parser::Instance && (Parser::Instance->isDebug || Parser::Instance->isQATest);
}

void Log::D(std::string_view message) {
    if (IsLoggingEnabled())
        PlatformLog::info(message);
}

void Log::W(std::string_view message) {
    if (IsLoggingEnabled())
        PlatformLog::warning(message);
}

void Log::E(std::string_view message) {
    PlatformLog::error(message);
}
