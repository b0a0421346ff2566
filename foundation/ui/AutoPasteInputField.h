#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// Fills a field from the clipboard when it is selected, if the clipboard holds what the field is for.
class AutoPasteInputField : public Component {
public:
    struct View {
        InputField inputField;
        /// Whether the clipboard's text may replace the field's. Without one: letters and digits only, or nothing.
        std::function<bool(const std::string&)> accepts;
    };

    explicit AutoPasteInputField(View view) : view(std::move(view)) {}

    virtual void OnSelect();

private:
    void awake() override;

    View view;
};
