/*
 * Packs integers into one text value of the key-value store and unpacks them, using shifts on both
 * sides so that the machine's byte order does not matter. Damaged text is logged and answered with
 * a fallback, and a failed write comes back as false.
 */
#include "foundation/StoredIntArray.h"

#include "foundation/Log.h"
#include "platform/Base64.h"
#include "platform/KeyValueStore.h"

#include <cstdint>
#include <exception>

namespace {

constexpr char int32Tag = 1;
constexpr std::size_t valueSize = 4;

} // namespace

std::vector<int> StoredIntArray::GetIntArray(const std::string& key) {
    return GetIntArray(key, 0, 0);
}

std::vector<int> StoredIntArray::GetIntArray(const std::string& key, int defaultValue, int count) {
    const KeyValueStore& store = KeyValueStore::get();
    if (!store.hasKey(key))
        return std::vector<int>(count, defaultValue);

    const std::optional<std::string> bytes = Base64::decode(store.getString(key));
    // The tag and four bytes for each value leave a remainder of 1: three values make 13 bytes.
    // Empty data leaves 0 and is refused here, before `front()` needs a byte.
    if (!bytes || bytes->size() % valueSize != 1) {
        Log::E("Corrupt preference file for " + key);
        return std::vector<int>(bytes ? 0 : count, defaultValue);
    }
    if (bytes->front() != int32Tag) {
        Log::E(key + " is not a Int32 array");
        return {};
    }

    std::vector<int> values;
    values.reserve(bytes->size() / valueSize);
    for (std::size_t start = 1; start < bytes->size(); start += valueSize) {
        std::uint32_t value = 0;
        // The bytes 44, 1, 0, 0 give 44 + 256 = 300. The unsigned cast keeps bytes above 127 from
        // spreading their sign.
        for (std::size_t byte = 0; byte < valueSize; ++byte)
            value |= std::uint32_t{static_cast<unsigned char>((*bytes)[start + byte])} << (8 * byte);
        values.push_back(static_cast<int>(value));
    }
    return values;
}

bool StoredIntArray::SetIntArray(const std::string& key, const std::vector<int>& values) {
    std::string bytes(1, int32Tag);
    bytes.reserve(1 + values.size() * valueSize);
    for (const int value : values)
        for (std::size_t byte = 0; byte < valueSize; ++byte)
            bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * byte)));

    try {
        KeyValueStore::get().setString(key, Base64::encode(bytes));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
