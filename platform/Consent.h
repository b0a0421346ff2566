#pragma once

#include "platform/Service.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The form that asks the player about adverts.
class ConsentForm {
public:
    using Callback = std::function<void(std::optional<std::string> error)>;

    virtual ~ConsentForm() = default;
    virtual void show(Callback onDismissed) = 0;
};

/// Whether the player has to be asked about adverts, and has been.
class Consent : public Service<Consent> {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    using FormCallback = std::function<void(std::shared_ptr<ConsentForm> form, std::optional<std::string> error)>;

    struct Request {
        bool underAgeOfConsent = false;
        bool debugGeography = false;
        std::vector<std::string> testDevices;
    };

    virtual void update(const Request& request, ConsentForm::Callback onUpdated) = 0;
    /// Unknown until an update has succeeded.
    virtual Status status() const = 0;
    virtual bool isFormAvailable() const = 0;
    virtual void loadForm(FormCallback onLoaded) = 0;
};
