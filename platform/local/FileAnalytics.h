#pragma once

#include "platform/Analytics.h"
#include "platform/Json.h"

namespace local {

/// One JSON line per event in analytics.jsonl in the data folder; nothing leaves the machine. A full file becomes
/// analytics.old.jsonl, in place of the one before it.
class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(std::uintmax_t maxFileBytes = 512 << 10) : maxFileBytes(maxFileBytes) {}

    void setCollectionEnabled(bool enabled) override { collecting = enabled; }
    void logEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void setUserProperty(const std::string& name, const std::string& value) override;

private:
    void record(Json entry) const;

    std::uintmax_t maxFileBytes;
    bool collecting = false;
};

} // namespace local
