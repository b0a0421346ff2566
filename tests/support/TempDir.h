#pragma once

#include <string>

/// A fresh folder that is removed with all it holds.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return folder; }
    std::string operator/(const std::string& name) const { return folder + '/' + name; }

    /// Gives the file's path.
    std::string write(const std::string& name, const std::string& content) const;
    /// Empty when the file is missing.
    std::string read(const std::string& name) const;

private:
    std::string folder;
};
