/*
 * Leads the game along the consent steps of update, load and show, and breaks one of them. Status
 * and form availability are fixed, so nothing there ends the path early.
 */
#pragma once

#include "platform/Consent.h"
#include "platform/MainThread.h"

#include <stdexcept>

/// Always wants consent, and goes wrong at the step that the test names.
class FakeConsent : public Consent {
public:
    // Update and Load report an error at their step. Show gives out a form that is dismissed with
    // an error, Throw one that throws when shown, and Silence leaves the update unanswered.
    enum class Failure { Update, Load, Show, Throw, Silence };

    explicit FakeConsent(Failure failure) : failure(failure) {}

    void update(const Request&, ConsentForm::Callback onUpdated) override {
        if (failure != Failure::Silence)
            MainThread::post([onUpdated, error = errorAt(Failure::Update)] { onUpdated(error); });
    }
    Status status() const override { return Status::Required; }
    bool isFormAvailable() const override { return true; }
    void loadForm(FormCallback onLoaded) override {
        // The failure is worked out now, not when the answer runs. The callback gets either an
        // error and a null form, or a form and no error.
        MainThread::post([onLoaded, error = errorAt(Failure::Load), throws = failure == Failure::Throw] {
            onLoaded(error ? nullptr : std::make_shared<BrokenForm>(throws), error);
        });
    }

private:
    struct BrokenForm : ConsentForm {
        explicit BrokenForm(bool throws) : throws(throws) {}
        void show(Callback onDismissed) override {
            if (throws)
                throw std::runtime_error("broken");
            // Reached for each failure but Throw: a form that is shown here does not end well.
            MainThread::post([onDismissed] { onDismissed("broken"); });
        }
        bool throws;
    };

    std::optional<std::string> errorAt(Failure step) const {
        return failure == step ? std::optional<std::string>("broken") : std::nullopt;
    }

    Failure failure;
};
