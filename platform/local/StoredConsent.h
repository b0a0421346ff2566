#pragma once

#include "platform/Consent.h"

namespace local {

/// Asks with a form in the window when the deployment wants consent. A yes is kept for good; after a "not now" no
/// adverts are served, and the next start asks again.
class StoredConsent : public Consent {
public:
    explicit StoredConsent(bool required) : required(required) {}

    void update(const Request& request, ConsentForm::Callback onUpdated) override;
    Status status() const override;
    bool isFormAvailable() const override { return updated && required; }
    void loadForm(FormCallback onLoaded) override;

private:
    bool required;
    bool updated = false;
};

} // namespace local
