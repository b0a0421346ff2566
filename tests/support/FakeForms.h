/*
 * Records each submission before answering it with `result`, so a form that is set to fail is
 * still found in `submitted`.
 */
#pragma once

#include "platform/Forms.h"

#include <map>

class FakeForms : public Forms {
public:
    struct Submission {
        std::string form;
        std::map<std::string, std::string> fields;
    };

    std::vector<Submission> submitted;
    TaskResult result;

    void submit(const std::string& form, const Url::Fields& fields, TaskResult::Callback done) override {
        submitted.push_back({form, {fields.begin(), fields.end()}});
        result.postTo(std::move(done));
    }
};
