#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Requests to http and https addresses; any other address fails.
class Web : public Service<Web> {
public:
    struct Request {
        std::string url;
        std::string method = "GET";
        /// With an "Authorization" among them the request goes only over https or to loopback, and is not redirected.
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        /// When set, a redirect is followed only to an address that it accepts; one elsewhere fails the request.
        std::function<bool(std::string_view address)> mayRedirectTo;
        /// For the whole exchange, in real time.
        double timeoutSeconds = 20;
        std::size_t maxResponseBytes = 4 << 20;
    };

    struct Response {
        int status = 0; ///< 0 when no answer came.
        std::string body;
        std::string error; ///< Empty exactly when a whole answer with a 2xx status came.

        bool ok() const { return error.empty(); }
    };

    /// Never 0, which a caller may keep for "no request".
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const Response&)>;

    /// `done` runs once, in a later frame, unless the request is cancelled before that.
    virtual RequestId send(Request request, Callback done) = 0;
    /// Does nothing for a request that has ended.
    virtual void cancel(RequestId id) = 0;
};
