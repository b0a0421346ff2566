/*
 * Opens the share dialog from the menu and from the end of a game, and reads the text that its
 * copy button leaves on the fake device's clipboard. The language and the assets are changed
 * through the setup's `adjust`, which runs before the game starts.
 */
#include "tests/support/Game.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

TEST(Sharing, TheInvitationComesWithItsPictureAndCanBeCopied) {
    Game game;
    game.tap("menu.share").tap("share.copy_text");

    EXPECT_THAT(game.device.clipboardText, testing::EndsWith("Come and play Corvantiske!"));
    EXPECT_EQ(Scene::get().image("share.picture").sprite().pixels().width, 1200);
    EXPECT_EQ(game.analytics.named("home_share_game_click").size(), 1u);
}

TEST(Sharing, AGamesEndTellsOfItsPrizeInPlainDigits) {
    Game game;
    game.startClassic().answerCorrectly(2).walkAway().tap("end.skip_bonus").tap("end.share").tap("share.copy_text");

    // The spaces are part of the check: "1,000" or "10000" would not match.
    EXPECT_THAT(game.device.clipboardText, HasSubstr(" 1000 "));
    EXPECT_EQ(game.analytics.named("single_share_game_click").size(), 1u);
}

TEST(Sharing, InArabicItStartsWithTheInvitationLinkAndKeepsLatinWordsReadable) {
    Game game({.deployment = {{"store", Json::object({{"invitation_url", "https://example.org/i"}})}},
               .adjust = [](Options&, Surroundings& around) { around.device.known.systemLanguage = "Arabic"; }});
    game.tap("menu.share").tap("share.copy_text");

    EXPECT_THAT(game.device.clipboardText, testing::StartsWith(" https://example.org/i "));
    EXPECT_THAT(game.device.clipboardText, HasSubstr("Corvantiske"));
}

TEST(Sharing, WithoutAReadablePictureTheTextGoesAlone) {
    // Declared before the game, so the copied assets outlast it.
    TempDir assets;
    Game game({.adjust = [&](Options& options, Surroundings&) {
        // The picture is removed from a copy, because the packaged assets are shared with the
        // other tests.
        std::filesystem::copy(options.assetsDir, assets / "copy", std::filesystem::copy_options::recursive);
        options.assetsDir = assets / "copy";
        std::filesystem::remove(options.assetsDir + "/images/share/en.png");
    }});
    game.tap("menu.share").waitFor("share.copy_text");

    // Waiting for the text button first makes sure that the dialog is up, so a missing picture is
    // not just a late one.
    EXPECT_FALSE(game.isShown("share.picture") || game.canTap("share.copy_picture"));
}

} // namespace
