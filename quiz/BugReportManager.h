#pragma once

#include "foundation/ui/ErrorBlink.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <string>

/// The form on which a player reports a faulty question. A little sum keeps careless reports out.
class BugReportManager : public Component {
public:
    struct View {
        Text question;
        Text a, b, c, d;
        Text math;
        InputField comment;
        InputField math_answer;
        Node bugReportView;
    };

    explicit BugReportManager(View view) : view(std::move(view)) {}

    void showReportForm(bool value);
    void send();

private:
    void awake() override;

    void onGameLeft() { view.bugReportView.setActive(false); }
    /// Blinks each field that fails.
    bool IsValidInput();
    void ReportBug();

    View view;
    ErrorBlink errorBlink;
    int correct_math_answer = 0;
};
