/*
 * Turns events and user properties into JSON objects and appends each as one line to a log file
 * while collection is on. Both kinds end in record, which stamps the time and moves a full file
 * aside before it appends.
 */
#include "platform/local/FileAnalytics.h"

#include "platform/Calendar.h"
#include "platform/Files.h"
#include "platform/desktop/Disk.h"

#include <filesystem>

namespace local {

void FileAnalytics::logEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Json values = Json::object();
    for (const Parameter& parameter : parameters)
        values.set(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
    record(Json::object({{"event", name}, {"parameters", values}}));
}

void FileAnalytics::setUserProperty(const std::string& name, const std::string& value) {
    record(Json::object({{"user_property", name}, {"value", value}}));
}

void FileAnalytics::record(Json entry) const {
    if (!collecting)
        return;
    const std::string line = entry.set("time", Calendar::get().now().text()).dump();
    const std::string path = Files::get().dataPath("analytics.jsonl");
    std::error_code missing;
    // A file that does not exist yet sets `missing` instead of throwing, and nothing is moved. The
    // new line counts towards the limit: at the default 524288 bytes, a file of 524200 and a line
    // of 88 already cause the move.
    if (const auto size = std::filesystem::file_size(path, missing); !missing && size + line.size() >= maxFileBytes)
        std::filesystem::rename(path, Files::get().dataPath("analytics.old.jsonl"));
    desktop::Disk::appendLine(path, line);
}

} // namespace local
