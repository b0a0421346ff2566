/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "tests/support/TempDir.h"

#include "platform/desktop/Disk.h"

#include <cstdlib>
#include <filesystem>

TempDir::TempDir() : folder(std::filesystem::temp_directory_path() / "corvantiske-test-XXXXXX") {
    // mkdtemp writes the chosen name over the X's, so `folder` then holds the real path.
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("Cannot create " + folder);
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& content) const {
    desktop::Disk::replace(*this / name, content);
    return *this / name;
}

std::string TempDir::read(const std::string& name) const {
    return desktop::Disk::read(*this / name).value_or("");
}
