/*
 * Fills a list dialog with the standings of one leaderboard and keeps a tab for each board. show
 * adds the tabs still missing, refreshes them and has addRows write the chosen board. A click on a
 * tab stores its index in `chosen` and calls show again, so rows are rebuilt while tabs stay.
 */
#include "platform/local/LeaderboardsScreen.h"

#include "platform/local/Accounts.h"
#include "platform/local/Catalogue.h"
#include "platform/local/LocalGameServices.h"

namespace local {

void LeaderboardsScreen::show() {
    const std::vector<Catalogue::Entry> boards = Catalogue::leaderboards();
    // Existing tabs are kept, so each has a single listener: with 3 boards the first call makes
    // tabs 0 to 2 and the next makes none.
    for (std::size_t index = view.tabs.children().size(); index < boards.size(); ++index)
        Button(view.tab.instantiate(view.tabs, view.tab.name() + "." + std::to_string(index))).onClick([this, index] {
            chosen = index;
            show();
        });
    for (std::size_t index = 0; const Node& tab : view.tabs.children()) {
        view.list.write(tab.child<Text>("label"), boards[index].id);
        tab.setLook("picture", boards[index].picture);
        tab.setLook("chosen", index++ == chosen);
    }
    // The bounds check of at() runs inside the fill, so an empty list of boards throws under the
    // attempt in ListScreen::show.
    view.list.show([&] { addRows(boards.at(chosen).id); });
}

void LeaderboardsScreen::addRows(const std::string& leaderboard) const {
    const std::vector<Accounts::Entry> entries = Accounts::get().standings(leaderboard);
    int rank = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& [account, score] = entries[index];
        // Equal scores share a rank and the next one skips: 90, 70, 70, 50 rank 1, 2, 2, 4. This
        // relies on standings that come highest first.
        if (index == 0 || score < entries[index - 1].value)
            rank = static_cast<int>(index) + 1;
        const Node row = view.list.addRow();
        row.child<Text>("rank").setText(std::to_string(rank));
        row.child<Image>("avatar").setSprite(Sprite::named(account.avatar));
        row.child<Text>("name").setText(account.name);
        row.child<Text>("score").setText(view.formatScore(leaderboard, score));
        // Everyone who ties for first place leads, but a best score of 0 marks nobody.
        row.setLook("leads", rank == 1 && score > 0);
        row.setLook("own", account.id == LocalGameServices::signedInId());
    }
}

} // namespace local
