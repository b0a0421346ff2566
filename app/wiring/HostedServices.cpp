/*
 * Connects the parts of the game that deal with the player's account, leaderboards, achievements,
 * saved games, notifications and deep links. Three helpers add the components to the "managers"
 * node and route the buttons to them, and the deep link handler follows last. The three list
 * screens share one builder for their common parts and add only what is particular to each.
 */
#include "app/wiring/Wiring.h"
#include "foundation/LanguageManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/AvatarWreath.h"
#include "platform/local/AchievementsScreen.h"
#include "platform/local/LeaderboardsScreen.h"
#include "platform/local/NotificationBanner.h"
#include "platform/local/SavedGamePicker.h"
#include "shell/DeepLinkHandler.h"
#include "shell/GPGSIds.h"
#include "shell/MainMenuButtonManager.h"
#include "shell/NotificationsManager.h"
#include "shell/PlayServiceManager.h"
#include "shell/PlayerDataSaveManager.h"

namespace {

// The player's picture appears in three places, the menu, the duel menu and the duel itself, so
// the service manager gets all three images and one default. The wreath component is added while
// the view is built because the view holds a pointer to it.
void account(Scene& scene) {
    const AvatarWreath::View wreaths{
        .wreath1 = scene.image("menu.account.wreath1"),
        .wreath2 = scene.image("menu.account.wreath2"),
        .wreath3 = scene.image("menu.account.wreath3"),
        .gold = scene.color("gold"),
    };
    const PlayServiceManager::View view{
        .avatar1 = scene.image("menu.account.avatar"),
        .avatar2 = scene.image("duel_menu.avatar"),
        .avatar3 = scene.image("duel.player.avatar"),
        .default_avatar = Sprite::named("avatars/default"),
        .googleGamesDialog = scene.node("sign_in"),
        .wreath = &scene.add<AvatarWreath>("menu.account", wreaths),
    };
    auto& services = scene.add<PlayServiceManager>("managers", view);
    scene.button("sign_in.confirm").onClick([&] { services.LogInWithUI(); });
    scene.button("sign_in.cancel").onClick([&] { services.GoogleGamesDialogActive(false); });

    // MainMenuButtonManager is looked up, not added, so it has to be on "managers" before hosted
    // services are wired.
    auto& buttons = scene.component<MainMenuButtonManager>("managers");
    scene.button("menu.leaderboards").onClick([&] { buttons.showLeaderBoards(); });
    // Pressing the account picture opens the achievements, just like the achievements button.
    for (const char* name : {"menu.achievements", "menu.account"})
        scene.button(name).onClick([&] { buttons.showAchievementsUI(); });

    scene.add<PlayerDataSaveManager>("managers");
}

// Besides returning the common parts, this connects the close button, so calling it twice for one
// name would register that handler twice. The name is the prefix of every node: "achievements"
// leads to "achievements.row" and "achievements.list.content". The translate function reads
// LanguageManager::Instance only when it is called, so the screen can be built before that manager
// exists.
local::ListScreen listScreen(Scene& scene, const std::string& name) {
    // The handler keeps its own copy of the node handle, because it runs long after this function
    // has returned.
    scene.button(name + ".close").onClick([dialog = scene.node(name)] { dialog.setActive(false); });
    return {
        .dialog = scene.node(name),
        .row = scene.prototype(name + ".row"),
        .rows = scene.node(name + ".list.content"),
        .scroller = scene.scrollView(name + ".list"),
        .failure = scene.node(name + ".failure"),
        .translate = [](const std::string& key) { return LanguageManager::Instance->GetTranslationText(key); },
    };
}

// One leaderboard counts money and is written as currency; the others show plain digits, so a
// score of 1500 becomes "1500" without separators. The choice depends on the leaderboard id, so a
// second money board would need its own case here.
std::string formatScore(const std::string& leaderboard, std::int64_t score) {
    return leaderboard == GPGSIds::leaderboard_corvantiskes ? LocalizationManager::Instance->LongToCurrencyFormat(score)
                                                            : std::to_string(score);
}

void serviceScreens(Scene& scene) {
    const local::LeaderboardsScreen::View leaderboards{
        .list = listScreen(scene, "leaderboards"),
        .tab = scene.prototype("leaderboards.tab"),
        .tabs = scene.node("leaderboards.tabs"),
        .formatScore = formatScore,
    };
    scene.add<local::LeaderboardsScreen>("managers", leaderboards);

    const local::AchievementsScreen::View achievements{
        .list = listScreen(scene, "achievements"),
        .holder = scene.prototype("achievements.holder"),
        .avatar = scene.image("achievements.avatar"),
        .name = scene.text("achievements.name"),
        .count = scene.text("achievements.count"),
    };
    scene.add<local::AchievementsScreen>("managers", achievements);

    // Uses the same list layout as the other two screens and adds only a title text, which the
    // caller of the picker can have filled in for the occasion.
    scene.add<local::SavedGamePicker>(
        "managers", {.list = listScreen(scene, "saved_games"), .title = scene.text("saved_games.title")});
}

// Two separate things are wired here: the panel asking for permission, which is animated as a
// dialog, and the banner for a notification, which is not. Each has one button to accept and one
// to turn it away, answered by its own component.
void notifications(Scene& scene) {
    Wiring::animateDialog(scene, "permission");
    const NotificationsManager::View view{
        .notificationPermissionRequestPanel = scene.node("permission"),
    };
    auto& manager = scene.add<NotificationsManager>("managers", view);
    scene.button("permission.allow").onClick([&] { manager.NotificationPermissionButtonClick(); });
    scene.button("permission.skip").onClick([&] { manager.SkipNotificationPermissionRequest(); });

    const local::NotificationBanner::View parts{
        .banner = scene.node("notification"),
        .picture = scene.image("notification.picture"),
        .title = scene.text("notification.title"),
        .text = scene.text("notification.text"),
    };
    auto& banner = scene.add<local::NotificationBanner>("managers", parts);
    scene.button("notification.open").onClick([&] { banner.open(); });
    scene.button("notification.close").onClick([&] { banner.dismiss(); });
}

} // namespace

void Wiring::hostedServices(Scene& scene) {
    account(scene);
    serviceScreens(scene);
    notifications(scene);
    scene.add<DeepLinkHandler>("managers");
}
