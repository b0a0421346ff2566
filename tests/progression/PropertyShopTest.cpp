#include "foundation/JsonItemsHelper.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsController.h"
#include "progression/ShoppingManager.h"
#include "tests/support/FakeFiles.h"
#include "tests/support/FillingStore.h"
#include "tests/support/Game.h"

#include <filesystem>

namespace {

using Names = std::vector<std::string>;

constexpr char catalogueName[] = "db/items/all_items_default";

// The total goes in as decimal text, which holds the full 64-bit range.
GameSetup withWinnings(std::int64_t winnings) {
    return {.stored = {{"TOTAL_MONEY_WIN_LONG", std::to_string(winnings)}}};
}

/// A list of items from their letters: "aBc" is a, b and c at 1000, 2000 and 3000, with b bought.
std::string listOf(std::string_view letters) {
    std::vector<Item> items;
    // A letter that differs from its lower-case id was a capital, which is what marks the item as
    // bought. The text comes from the game's own writer, so tests can compare it with items.json
    // character by character, and the order of the letters counts.
    for (const char letter : letters) {
        const std::string id(1, static_cast<char>(std::tolower(letter)));
        items.push_back({.id = id,
                         .name_en = id,
                         .price = (id[0] - 'a' + 1) * 1000,
                         .image = "bicycle",
                         .isBought = letter != id[0]});
    }
    return JsonItemsHelper::ToJson(items);
}

// Reads the four slots in the order shown, so one comparison checks both which items are offered
// and their order.
Names preview(const Game& game) {
    Names names;
    for (const char* slot : {"0", "1", "2", "3"})
        names.push_back(game.text(std::string("shop_preview.") + slot + ".name"));
    return names;
}

// Tells an item's state by finding which of the three mark sprites its image holds. A mark that is
// none of them gives an empty string, which fails the comparison with an expected state.
std::string markOf(const std::string& id) {
    const Sprite mark = Scene::get().image("shop.item." + id + ".mark").sprite();
    for (const std::string state : {"owned", "affordable", "locked"})
        if (mark == Sprite::named("items/mark_" + state))
            return state;
    return {};
}

// With 12000 won, the espresso machine takes 10000 and leaves 2000 to spend, while the winnings
// still read 12000. That is enough for the headphones but not for the bicycle at 5000, hence the
// three different marks.
TEST(PropertyShop, APurchaseIsPaidFromTheWinningsAndKept) {
    Game game(withWinnings(12000));
    EXPECT_EQ(game.wait(0.1).text("menu.shop.badge.count"), "3");
    game.tap("menu.shop").tap("shop.item.espresso_machine");
    EXPECT_EQ(game.text("property.buy.label"), "Buy");
    game.tap("property.buy");

    EXPECT_EQ(game.audio.effects.back(), "coin");
    EXPECT_EQ(game.text("property.buy.label"), "It’s yours!");
    EXPECT_EQ(game.text("property.available.amount"), "2.000");
    EXPECT_FALSE(game.canTap("property.buy"));
    EXPECT_EQ(game.analytics.named("property_purchase"),
              (std::vector<FakeAnalytics::Parameters>{{{"purchase_id", "espresso_machine"}}}));

    game.restart().tap("menu.shop").wait(0.1);
    EXPECT_EQ(game.text("shop.available.amount"), "2.000");
    EXPECT_EQ(game.text("shop.winnings.amount"), "12.000");
    EXPECT_EQ(game.text("shop.middle_class.label"), "Middle class (1/6)");
    EXPECT_EQ(game.text("shop.count"), "1/30");
    EXPECT_TRUE(game.isShown("shop.item.bicycle.price"));
    EXPECT_EQ((Names{markOf("headphones"), markOf("bicycle"), markOf("espresso_machine")}),
              (Names{"affordable", "locked", "owned"}));

    // After the headphones nothing else is within reach, so the menu's badge, which said 3 at
    // first, is gone at the end. The user property holds the running number of purchases as text.
    game.tap("shop.item.headphones").tap("property.buy");
    EXPECT_EQ(game.analytics.userProperties.back(), (std::pair<std::string, std::string>("properties_purchased", "2")));
    // The first step back closes the dialog, the second the shop beneath it.
    game.back();
    game.waitFor("shop.close").back();
    EXPECT_TRUE(game.canTap("menu.play"));
    EXPECT_FALSE(game.isShown("menu.shop.badge"));
}

// a and b have used 3000 of the 10000, so c at 3000 can be bought and leaves 4000. The preview
// puts items still to buy first, from the cheapest, then bought ones from the dearest: the
// purchase moves c from slot 0 to slot 2, and d takes its place. The dialog was opened through
// slot 0 but has to keep showing c, or its button would suddenly be about d.
TEST(PropertyShop, TheDialogStaysOnWhatWasBoughtFromThePreview) {
    FakeFiles files;
    files.setResource(catalogueName, listOf("abcde"));
    files.writeData("items.json", listOf("ABcde"));
    Game game(withWinnings(10000));
    EXPECT_EQ(preview(game.wait(0.1)), (Names{"c", "d", "e", "b"}));

    game.tap("shop_preview.0").tap("property.buy");
    EXPECT_EQ(preview(game), (Names{"d", "e", "c", "b"}));
    EXPECT_EQ(game.text("property.name"), "c");
    EXPECT_FALSE(game.canTap("property.buy"));
    EXPECT_EQ(files.readData("items.json"), listOf("ABCde"));
}

// With nothing won, the button of an item out of reach leads into a game instead of a purchase.
// Five right answers then bring two items within reach at once; the toast names one of them, while
// the badge counts both.
TEST(PropertyShop, WhatIsTooDearStartsAGameAndIsAnnouncedOnceItIsAffordable) {
    Game game;
    game.tap("menu.shop").tap("shop.item.bicycle");
    EXPECT_EQ(game.text("property.buy.label"), "Play to earn it");
    game.tap("property.buy");
    EXPECT_EQ(game.audio.effects.back(), "begin");

    game.waitForQuestion().answerCorrectly(5).walkAway().tap("end.skip_bonus").wait(1);
    EXPECT_TRUE(game.isShown("shop_toast.name"));
    EXPECT_EQ(game.text("shop_toast.name"), "City bicycle") << "the dearer of the two";
    EXPECT_EQ(game.text("shop_toast.price"), "5.000");
    EXPECT_EQ(game.tap("end.exit").text("menu.shop.badge.count"), "2");

    game.startClassic().answerCorrectly().walkAway().tap("end.skip_bonus").wait(1);
    EXPECT_FALSE(game.isShown("shop_toast.name")) << "500 more buy nothing new";
}

// Deleting the data folder during the restart takes the local total away, so the 12000 has to come
// back from a copy kept outside it. The badge then shows 3, as it does for the same winnings in
// the first test.
TEST(PropertyShop, WinningsRestoredFromTheCloudCanBeSpentAtOnce) {
    GameSetup setup = withWinnings(12000);
    setup.stored["QUESTION_COUNT"] = 8;
    Game game(setup);
    game.wait(0.1).restart([&] { std::filesystem::remove_all(game.options.dataDir); }).wait(0.5);
    EXPECT_EQ(game.text("menu.shop.badge.count"), "3");
}

// The link arrives with the shop and one of its dialogs open. It must neither cover them nor get
// lost: the event can be played once both are closed, and the shop must not come back over the
// game.
TEST(PropertyShop, AnEventLinkWaitsUntilThePlayerLeavesTheShop) {
    Game game;
    game.tap("menu.shop").tap("shop.item.bicycle").link("corvantiske://event?id=1");
    EXPECT_FALSE(game.wait(1).isShown("events"));
    EXPECT_TRUE(game.canTap("property.buy"));
    game.tap("property.close").tap("shop.close").tap("events.event.1.play").waitFor("game.answer.0");
    EXPECT_FALSE(game.isShown("shop"));
}

// Each row gives the items.json found at the start and what it must hold once the shop has opened.
// A readable list keeps its purchases while it gains new items and loses those the catalogue
// lacks. Another version, purchases beyond the winnings or damaged text lead back to a list with
// nothing bought.
TEST(PropertyShop, TheSavedFileIsReconciledWithTheCatalogue) {
    const struct {
        const char* what;
        std::optional<std::string> saved;
        const char* expected;
        bool backedUp;
        // What ITEMS_VERSION says before the start. Rows that leave it out get 1, which is also
        // the version stored after each run.
        int version = 1;
    } cases[] = {
        {"no file", std::nullopt, "abcd", false, 0},
        {"in step", listOf("aBcd"), "aBcd", false},
        {"a cheaper item is new", listOf("Bcd"), "aBcd", true},
        {"one withdrawn, two new", listOf("Bcz"), "aBcd", true},
        {"one item twice", listOf("bBcd"), "aBcd", true},
        {"one retired", listOf("Abcde"), "Abcd", true},
        {"one retired and one new", listOf("Abcz"), "Abcd", true},
        {"another version", listOf("Abcd"), "abcd", true, 2},
        {"more bought than won", listOf("abCD"), "abcd", true},
        {"cut short", listOf("Abcd").substr(0, 90), "abcd", true},
        {"no items", "{}", "abcd", true},
        {"damaged records",
         R"({"items":[7,{"id":"a","category":9,"price":1},{"id":"b","category":1,"price":-5},null]})", "abcd", true},
    };
    // Three rows worked through with the 5000 set below: "bBcd" holds b twice, once bought, and a
    // single bought b remains; "Bcz" loses z and gains a and d; "abCD" would mean 3000 + 4000 =
    // 7000 spent, more than was won, so both purchases go.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        FakeFiles files;
        // The catalogue is given backwards and with c marked as bought. The expected lists run
        // from the cheapest up and have no bought c, so neither the catalogue's order nor its
        // flags may reach the player's file.
        files.setResource(catalogueName, listOf("dCba"));
        if (each.saved)
            files.writeData("items.json", *each.saved);
        GameSetup setup = withWinnings(5000);
        setup.stored["ITEMS_VERSION"] = each.version;
        Game game(setup);
        game.tap("menu.shop").waitFor("shop.item.d");

        EXPECT_EQ(files.readData("items.json"), listOf(each.expected));
        // The backup must be the text as it was found, damaged or not, and must not exist where
        // nothing was replaced.
        EXPECT_EQ(files.readData("items.json.bak"), each.backedUp ? each.saved : std::nullopt);
        EXPECT_EQ(game.stored("ITEMS_VERSION"), "1");
    }
}

// a, c and e cost 1000 + 3000 + 5000 = 9000 of the 10000. Once e is gone its price no longer
// counts, so 10000 - 4000 = 6000 can be spent.
TEST(PropertyShop, ARetiredItemGoesAndThePurchasesOfTheOthersStay) {
    FakeFiles files;
    files.setResource(catalogueName, listOf("abcd"));
    files.writeData("items.json", listOf("AbCdE"));
    Game game(withWinnings(10000));
    game.tap("menu.shop").waitFor("shop.item.d");

    EXPECT_TRUE(game.log.contains("Items that the catalogue no longer holds are left out of items.json: e (bought)"));
    EXPECT_EQ(game.text("shop.count"), "2/4");
    EXPECT_EQ(game.text("shop.available.amount"), "6.000");
    EXPECT_EQ(game.restart().tap("menu.shop").text("shop.count"), "2/4");
}

TEST(PropertyShop, APurchaseThatCannotBeSavedIsNotMade) {
    FakeFiles files;
    files.setResource(catalogueName, listOf("ab"));
    Game game(withWinnings(5000));
    game.tap("menu.shop").tap("shop.item.a").waitFor("property.buy");
    // The disk fills up only now, with the dialog open, so that the save of the purchase is the
    // one to fail. No item may be counted, no money taken, no event reported and no coin heard.
    files.diskFull = true;
    game.tap("property.buy");

    EXPECT_EQ(game.text("property.buy.label"), "Buy");
    EXPECT_EQ(game.text("toast.text"),
              "This purchase could not be saved, so it was not made. Free some space on the disk and try again.");
    EXPECT_EQ(game.text("shop.count"), "0/2");
    EXPECT_EQ(game.text("shop.available.amount"), "5.000");
    EXPECT_TRUE(game.analytics.named("property_purchase").empty());
    EXPECT_NE(game.audio.effects.back(), "coin");

    // The same open dialog has to work again once there is room, without a restart in between.
    files.diskFull = false;
    game.tap("property.buy");
    EXPECT_EQ(game.text("property.buy.label"), "It’s yours!");
    EXPECT_EQ(game.restart().tap("menu.shop").text("shop.count"), "1/2");
}

// The bicycle takes all of the 5000. Three right answers then earn 2000, which the full store does
// not hold. Headphones bought with that money would leave purchases worth more than the stored
// total, and the row "more bought than won" above shows that this costs the player the purchases
// at a later start.
TEST(PropertyShop, NothingIsBoughtWithWinningsThatTheStoreHasNotKept) {
    FillingStore store;
    GameSetup setup = withWinnings(5000);
    // Signed out, so that no copy of the winnings kept by the game services makes up for the store's.
    setup.adjust = [](Options& options, Surroundings& around) {
        options.accountsFile = around.folder / "unreachable";
        // A folder standing in the place of the accounts file cannot be opened as that file.
        std::filesystem::create_directories(options.accountsFile);
    };
    Game game(setup);
    game.tap("menu.shop").tap("shop.item.bicycle").tap("property.buy").tap("property.close").tap("shop.close");
    store.full = true;
    game.startClassic().answerCorrectly(3).walkAway().tap("end.skip_bonus").tap("end.exit");
    // Past the notice that progress is not being saved.
    game.waitFor("menu.shop").wait(5);
    game.tap("menu.shop").tap("shop.item.headphones").tap("property.buy");

    EXPECT_EQ(game.text("property.buy.label"), "Buy");
    EXPECT_EQ(game.text("toast.text"),
              "This purchase could not be saved, so it was not made. Free some space on the disk and try again.");
    EXPECT_EQ(game.text("shop.count"), "1/30");

    store.full = false;
    game.tap("property.buy");
    EXPECT_EQ(game.text("property.buy.label"), "It’s yours!");
    // Both the 7000 and the second purchase must be found again: the tap that saved the item had
    // to get the winnings stored as well.
    game.restart([&] { store.restart(); });
    EXPECT_EQ(game.stored("TOTAL_MONEY_WIN_LONG"), "7000");
    EXPECT_EQ(game.tap("menu.shop").text("shop.count"), "2/30");
    EXPECT_EQ(game.log.count("Save Data Error!"), 0);
}

TEST(PropertyShop, AResetWorksOnAFullDiskAndUnderAnOpenDialog) {
    FakeFiles files;
    files.setResource(catalogueName, listOf("ab"));
    files.writeData("items.json", listOf("aB"));
    files.diskFull = true;
    Game game(withWinnings(5000));
    game.tap("menu.shop").tap("shop.item.a").waitFor("property.buy");

    // The total falls to 1500 while the dialog for a is open, and b, which cost 2000, is no longer
    // owned afterwards. a costs 1000 and would be affordable, yet a tap on the old dialog must not
    // buy it. The full disk shows only as one logged error.
    PrefsController::setTotalScoreSingle(1500);
    game.tap("property.buy").waitFor("shop.item.a");
    EXPECT_EQ(game.log.count("Save Data Error!"), 1);
    EXPECT_EQ(game.text("shop.count"), "0/2");
    EXPECT_EQ(game.text("shop.middle_class.label"), "Middle class (0/2)");
    EXPECT_EQ(game.text("shop.available.amount"), "1.500");
    EXPECT_TRUE(game.analytics.named("property_purchase").empty());
}

// A hidden catalogue and one cut off after its opening bracket both leave the shop closed, each
// with its own log message. The game played afterwards earns money, which must not cause
// items.json to be rewritten, or the bought a would be lost.
TEST(PropertyShop, WithoutACatalogueItIsClosedAndThePurchasesWait) {
    for (const bool missing : {true, false}) {
        FakeFiles files;
        missing ? files.hideResource(catalogueName) : files.setResource(catalogueName, "{\"items\":[");
        files.writeData("items.json", listOf("Ab"));
        Game game(withWinnings(5000));

        EXPECT_TRUE(game.wait(0.1).tap("menu.shop").isShown("shop.closed"));
        EXPECT_TRUE(game.log.contains(missing ? "Failed to load JSON file." : "Cannot read db/items"));
        game.tap("shop.close").startClassic().answerCorrectly().walkAway().tap("end.skip_bonus").tap("end.exit");
        EXPECT_EQ(files.readData("items.json"), listOf("Ab"));
    }
}

TEST(PropertyShop, NamesFollowTheLanguageAndFitTheirCells) {
    Game game(withWinnings(7000));
    // Arabic is expected to fall back to the English name.
    for (const auto& [language, name] : {std::pair{"German", "Kopfhörer"},
                                         {"Russian", "Наушники"},
                                         {"French", "Casque audio"},
                                         {"Spanish", "Auriculares"},
                                         {"Arabic", "Headphones"}}) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance->ChangeLocalization(LanguageManager::Instance->FindLanguageByPrefsName(language));
        EXPECT_EQ(game.wait(1).text("shop_preview.0.name"), name);
        game.tap("menu.shop");
        EXPECT_EQ(game.text("shop.item.headphones.name"), name);
        Names clipped = game.wait(0.1).dump().clipped;
        // The dump covers more than the shop, so labels from elsewhere are dropped before the
        // comparison. The prefix also takes in the preview slots.
        std::erase_if(clipped, [](const std::string& label) { return !label.starts_with("shop"); });
        EXPECT_EQ(clipped, Names());
        game.tap("shop.close");
    }
}

} // namespace
