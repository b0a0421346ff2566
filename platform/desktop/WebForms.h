/*
 * Declares the Forms that post to the web or to an outbox.
 */
#pragma once

#include "platform/Forms.h"

namespace desktop {

class WebForms : public Forms {
public:
    void submit(const std::string& form, const Url::Fields& fields, TaskResult::Callback done) override;
};

} // namespace desktop
