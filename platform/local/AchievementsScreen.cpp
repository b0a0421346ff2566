/*
 * Fills a list with the signed-in player's name and picture and a row for each achievement in the
 * catalogue. Each row is built from the standings of all local accounts, which give both the
 * player's own progress and the other accounts that have reached the goal. The rows report whether
 * they are unlocked, and fill adds that up for the count.
 */
#include "platform/local/AchievementsScreen.h"

#include "platform/Pictures.h"
#include "platform/Strings.h"
#include "platform/local/Accounts.h"
#include "platform/local/LocalGameServices.h"

#include <algorithm>

namespace local {

void AchievementsScreen::show() const {
    view.list.show([this] { fill(); });
}

void AchievementsScreen::fill() const {
    const GameServices::Player& player = GameServices::get().player().value();
    view.name.setText(player.name);
    // The callback holds its own copy of the avatar handle, so it does not need this screen when
    // the picture arrives.
    Pictures::download(player.imageUrl, [avatar = view.avatar](const Sprite& picture) { avatar.setSprite(picture); });

    const std::vector<Catalogue::Entry> achievements = Catalogue::achievements();
    int unlocked = 0;
    for (const Catalogue::Entry& achievement : achievements)
        unlocked += addRow(achievement);
    view.count.setText(Strings::format("{0} / {1}", unlocked, achievements.size()));
}

// Adds one row and tells whether the player has unlocked it.
bool AchievementsScreen::addRow(const Catalogue::Entry& achievement) const {
    const std::vector<Accounts::Entry> entries = Accounts::get().standings(achievement.id);
    const Node row = view.list.addRow();
    std::int64_t steps = 0;
    for (const auto& [account, value] : entries) {
        if (account.id == LocalGameServices::signedInId()) {
            // Capped at the goal, so 12 steps of 10 count as 10: the equality test below then
            // holds and the bar stays within 1.
            steps = std::min<std::int64_t>(value, achievement.steps);
        } else if (value >= achievement.steps) {
            const Node holders = row.child("holders");
            const Node holder =
                view.holder.instantiate(holders, holders.name() + "." + std::to_string(holders.children().size()));
            holder.child<Image>("avatar").setSprite(Sprite::named(account.avatar));
            holder.child<Text>("name").setText(account.name);
            holders.setActive(true);
        }
    }
    const bool unlocked = steps == achievement.steps;
    row.child<Image>("picture").setSprite(Sprite::named(achievement.picture));
    view.list.write(row.child<Text>("title"), achievement.id);
    view.list.write(row.child<Text>("text"), achievement.id + "_text");
    // An achievement of a single step has no progress to show.
    row.child("progress").setActive(achievement.steps > 1 && !unlocked);
    row.child<Image>("progress.bar").setFillAmount(static_cast<float>(steps) / static_cast<float>(achievement.steps));
    row.child<Text>("progress.steps").setText(Strings::format("{0} / {1}", steps, achievement.steps));
    row.child("unlocked").setActive(unlocked);
    return unlocked;
}

} // namespace local
