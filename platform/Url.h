#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Url {

struct Address {
    std::string scheme; ///< In lower case, as is the host.
    std::string host;
    int port = -1; ///< -1 when the address names none.
    std::string path;
    std::string query; ///< Still escaped, without its "?".
};

using Fields = std::vector<std::pair<std::string, std::string>>;

/// Nothing unless `text` is a well-formed absolute address.
std::optional<Address> parse(std::string_view text);
/// A well-formed http or https address with a host.
bool isWebAddress(std::string_view text);
/// Whether the address names this machine.
bool isLoopback(std::string_view text);

/// Percent-encodes all but letters, digits and "-._~".
std::string escape(std::string_view text);
/// Percent-decodes. A "+" and a broken escape stay as they are.
std::string unescape(std::string_view text);
/// "a=1&b=2": a query, or the body of a form.
std::string encodeFields(const Fields& fields);

} // namespace Url
