#pragma once

#include "platform/Service.h"
#include "platform/TaskResult.h"
#include "platform/Url.h"

/// The publisher's web forms.
class Forms : public Service<Forms> {
public:
    /// Posts to the deployment's address "forms.<form>" ("bug_report", "feedback" or "add_question"). With no address
    /// there, the fields are kept in outbox.jsonl in the data folder. `done` may be empty.
    virtual void submit(const std::string& form, const Url::Fields& fields, TaskResult::Callback done) = 0;
};
