#pragma once

#include <string>
#include <vector>

/// An integer array under one text key: Base64 of the tag byte 1 and each value as four little-endian bytes.
class StoredIntArray {
public:
    StoredIntArray() = delete;

    /// Empty when the key is absent or its value is damaged.
    static std::vector<int> GetIntArray(const std::string& key);

    /// `count` copies of `defaultValue` when the key is absent or holds no Base64. A stored array comes back at its
    /// own length, and empty when its tag or byte count is wrong.
    static std::vector<int> GetIntArray(const std::string& key, int defaultValue, int count);

    /// Whether the store took it.
    static bool SetIntArray(const std::string& key, const std::vector<int>& values);
};
