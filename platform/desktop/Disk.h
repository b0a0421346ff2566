#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files by path. A write that fails throws std::runtime_error, naming the file and the cause.
namespace desktop::Disk {

/// Nothing unless `path` is a regular file that can be read.
std::optional<std::string> read(const std::string& path);
/// Writes beside the target, syncs, then renames, so that a crash leaves the old content or the new.
void replace(const std::string& path, std::string_view content);
void appendLine(const std::string& path, std::string_view line);
/// Creates the folder when it is missing.
void requireWritableFolder(const std::string& path);

} // namespace desktop::Disk
