#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// Fills a field from the clipboard when it is selected, if the clipboard holds nothing but letters and digits.
class AutoPasteInputField : public Component {
public:
    struct View {
        InputField inputField;
    };

    explicit AutoPasteInputField(View view) : view(std::move(view)) {}

    virtual void OnSelect();

private:
    void awake() override;

    View view;
};
