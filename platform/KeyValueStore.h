#pragma once

#include "platform/Service.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The player's preferences and progress. A key holds one kind of value; read as another kind it gives the fallback.
class KeyValueStore : public Service<KeyValueStore> {
public:
    using Value = std::variant<int, float, std::string>;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// Whatever the key holds, as text.
    std::optional<std::string> getAsText(std::string_view key) const;
    bool hasKey(std::string_view key) const { return find(key) != nullptr; }

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    virtual void deleteKey(std::string_view key) = 0;

    /// Stores the writes since the last commit, all or none. The frame loop calls it after every frame.
    virtual void commit() = 0;
    /// Asks that this frame's commit also reaches the disk, so that it outlasts a power cut.
    virtual void flush() = 0;
    /// True while writes wait because a commit could not store them, as on a full disk. They go with the next commit.
    virtual bool isBehind() const = 0;

    /// Null when the key is missing; valid until the next write.
    virtual const Value* find(std::string_view key) const = 0;

protected:
    virtual void put(std::string_view key, Value value) = 0;
};
