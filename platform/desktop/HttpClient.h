#pragma once

#include "platform/Web.h"

#include <memory>
#include <set>

class QNetworkAccessManager;

namespace desktop {

class HttpClient : public Web {
public:
    HttpClient();
    ~HttpClient() override;

    RequestId send(Request request, Callback done) override;
    void cancel(RequestId id) override;

private:
    void start(RequestId id, const Request& request, Callback done);
    void answer(RequestId id, Response response, Callback done);

    RequestId lastId = 0;
    /// Shared with the answers that wait for the next frame, which may outlive the client.
    std::shared_ptr<std::set<RequestId>> wanted = std::make_shared<std::set<RequestId>>();
    /// Made for the first request, to keep it out of the start-up.
    std::unique_ptr<QNetworkAccessManager> network;
};

} // namespace desktop
