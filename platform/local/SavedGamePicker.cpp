/*
 * Fills a list dialog with the player's saved games and hands the name of the picked one to the
 * caller. show stores the settings and the callback because the buttons need them later. pick
 * hides the dialog and answers, while erase deletes and lists again.
 */
#include "platform/local/SavedGamePicker.h"

#include "platform/Calendar.h"
#include "platform/local/Accounts.h"
#include "platform/local/LocalGameServices.h"

namespace local {

void SavedGamePicker::show(const SavedGames::Picker& picker, SavedGames::OnGame done) {
    settings = picker;
    onPicked = std::move(done);
    view.title.setText(picker.title);
    view.title.setRightToLeft(false);
    view.list.show([this] { addRows(); });
}

void SavedGamePicker::addRows() {
    for (const Accounts::Save& save : Accounts::get().saves(LocalGameServices::signedInId(), settings.maxListed)) {
        const Node row = view.list.addRow();
        row.child<Text>("pick.label").setText(Calendar::toLocal(DateTime::fromUnixSeconds(save.unixSeconds)).text());
        // The listeners hold copies of `save`, since the list in this loop is gone by the time of
        // a click.
        row.child<Button>("pick").onClick([this, save] { pick(save.name); });
        row.child("delete").setActive(settings.allowsDeleting);
        row.child<Button>("delete").onClick([this, save] { erase(save.name); });
    }
}

void SavedGamePicker::pick(const std::string& name) const {
    view.list.dialog.setActive(false);
    onPicked(SavedGames::Status::Success, {name});
}

void SavedGamePicker::erase(const std::string& name) {
    // Deleting inside the fill puts it under the same attempt as the listing, so a failed deletion
    // brings up the failure node.
    view.list.show([&] {
        Accounts::get().erase(LocalGameServices::signedInId(), name);
        addRows();
    });
}

} // namespace local
