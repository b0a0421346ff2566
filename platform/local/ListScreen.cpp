/*
 * Rebuilds a list dialog by destroying the old rows, running the caller's fill and fading the
 * dialog in if it was closed.
 */
#include "platform/local/ListScreen.h"

#include "platform/engine/Tween.h"
#include "platform/local/Accounts.h"

namespace local {

void ListScreen::show(const std::function<void()>& fill) const {
    for (const Node& old : rows.children())
        old.destroy();
    // The node is set either way, so a fill that succeeds also hides the failure of an earlier
    // one.
    failure.setActive(!Accounts::attempt("fill the screen " + dialog.name(), fill));
    // A dialog that is already open, as after a click on a tab, is refilled without another fade.
    if (!dialog.activeSelf()) {
        dialog.setActive(true);
        dialog.setGroupAlpha(0);
        Tweens::fadeGroup(dialog, 1, 0.2f);
    }
    scroller.scrollToTop();
}

Node ListScreen::addRow() const {
    return row.instantiate(rows, dialog.name() + ".row." + std::to_string(rows.children().size()));
}

void ListScreen::write(const Text& label, const std::string& key) const {
    label.setText(translate(key));
    // A copy made since the language was set has missed its change of direction.
    label.setRightToLeft(dialog.child<Text>("title").rightToLeft());
}

} // namespace local
