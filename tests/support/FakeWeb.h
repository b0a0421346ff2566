#pragma once

#include "platform/MainThread.h"
#include "platform/Web.h"

#include <map>

/// Requests wait until the test answers them.
class FakeWeb : public Web {
public:
    std::vector<Request> requests;

    /// Answers the oldest request that is still open, in the next frame.
    void answer(std::string body) { finish({.status = 200, .body = std::move(body)}); }
    void fail(std::string error = "Connection refused") { finish({.error = std::move(error)}); }
    std::size_t openRequests() const { return open.size(); }

    RequestId send(Request request, Callback done) override {
        requests.push_back(std::move(request));
        open[requests.size()] = std::move(done);
        return requests.size();
    }
    void cancel(RequestId id) override { open.erase(id); }

private:
    void finish(Response response) {
        MainThread::post([this, response = std::move(response)] {
            if (!open.empty())
                open.extract(open.begin()).mapped()(response);
        });
    }

    std::map<RequestId, Callback> open;
};
