/*
 * Stands in for the messaging service: it keeps the listener for the test to call, and answers
 * permission requests with the result the test has set.
 */
#pragma once

#include "platform/CloudMessaging.h"

class FakeCloudMessaging : public CloudMessaging {
public:
    Listener listener;
    bool registersToken = false;
    int permissionRequests = 0;
    TaskResult permissionResult;
    /// While set, starting it throws.
    bool broken = false;

    void setTokenRegistrationOnInit(bool enabled) override {
        // Thrown before the assignment, so registersToken keeps its old value.
        if (broken)
            throw std::runtime_error("messaging is down");
        registersToken = enabled;
    }
    void setListener(Listener given) override { listener = std::move(given); }
    void requestPermission(TaskResult::Callback done) override {
        ++permissionRequests;
        permissionResult.postTo(std::move(done));
    }
};
