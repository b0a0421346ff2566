/*
 * Replaces a field's text with the clipboard's at the moment the field is selected, if the text
 * passes a check.
 */
#include "foundation/ui/AutoPasteInputField.h"

#include "platform/Device.h"
#include "platform/Regex.h"

void AutoPasteInputField::awake() {
    view.inputField.onSelect(guarded([this] { OnSelect(); }));
}

void AutoPasteInputField::OnSelect() {
    static const Regex validCharacters("^[a-zA-Z0-9]*$");
    // The star also matches an empty clipboard, so without a custom check an empty clipboard
    // clears the field.
    const std::string clipboard = Device::get().clipboard();
    if (view.accepts ? view.accepts(clipboard) : validCharacters.isMatch(clipboard))
        view.inputField.setText(clipboard);
}
