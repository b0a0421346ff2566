/*
 * Checks that progress survives the game being killed and the disk being full. The second test
 * compares the purchases and the money with what was stored before the disk filled.
 */
#include "tests/support/FullDisk.h"
#include "tests/support/Game.h"
#include "tools/kill/Killer.h"

TEST(Interruption, AKilledGameStartsAgainWithAllItHad) {
    std::map<std::string, int> moments;
    Killer killer(1, moments);
    for (int kill = 0; kill < 5; ++kill)
        killer.strike();
}

TEST(Interruption, OnAFullDiskTheGameGoesOnAndDamagesNothing) {
    Game game({.stored = {{"TOTAL_MONEY_WIN_LONG", "50000"}}});
    const auto buy = [&](const std::string& property) {
        game.tap("menu.shop").tap("shop.item." + property).tap("property.buy").tap("property.close").tap("shop.close");
    };
    buy("headphones");
    // Taken while there is still space, so the bicycle bought later must be missing from it.
    const std::string purchases = game.folder.read("data/items.json");

    // An optional, because the disk has to become free and full again around the restarts below.
    std::optional<FullDisk> full(std::in_place);
    buy("bicycle");
    game.startClassic().answerCorrectly(2).walkAway().tap("end.skip_bonus").tap("end.exit").waitFor("menu.play");
    game.restart([&] { full.reset(); }).waitFor("menu.play");
    game.restart([&] { full.emplace(); }).waitFor("menu.play");
    full.reset();

    EXPECT_TRUE(game.log.contains("Progress cannot be saved"));
    EXPECT_TRUE(game.log.contains("items.json"));
    EXPECT_EQ(game.folder.read("data/items.json"), purchases);
    EXPECT_EQ(game.stored("TOTAL_MONEY_WIN_LONG"), "50000");
}
