/*
 * Checks the languages of the running game: the choice at the first start, the picker, the
 * redrawing and mirroring for Arabic, and the formats of money and durations. The choice lives
 * under the stored key "language", which start-up reads; without it the device's locale and system
 * language decide. Tests therefore either set or delete that key before a start, or go through the
 * picker as a player would.
 */
#include "foundation/LocalizationManager.h"
#include "platform/desktop/ui/SceneObject.h"
#include "tests/support/FakeFiles.h"
#include "tests/support/Game.h"

#include <algorithm>

namespace {

// Goes the player's way through the picker, from the menu and back to it, so it can be called
// again. The waits let each panel open or close before the next tap.
void choose(Game& game, const std::string& language) {
    game.tap("menu.language").wait(1).tap("language.row." + language).wait(1).tap("language.done").wait(1);
}

TEST(Languages, TheFirstStartFollowsTheDevice) {
    // The locale has the last word: fil_PH gives English although the system language says French,
    // and ko_KR gives Korean from an unknown one. The region picks the variant, as in
    // Spanish_LATAM for es_MX.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en_GB", "English", "English_GB"},    {"en_IN", "English", "English"},
        {"ar_DZ", "Arabic", "Arabic"},         {"pt_BR", "Portuguese", "Brazilian"},
        {"pt_LU", "Portuguese", "Portuguese"}, {"ru_UA", "Russian", "Ukrainian"},
        {"be_BY", "Belarusian", "Russian"},    {"es_ES", "Spanish", "Spanish"},
        {"es_MX", "Spanish", "Spanish_LATAM"}, {"de_LI", "German", "German"},
        {"ko_KR", "Unknown", "Korean"},        {"fil_PH", "French", "English"},
    };
    Game game;
    for (const auto& [locale, systemLanguage, chosen] : cases) {
        game.device.known.locale = locale;
        game.device.known.systemLanguage = systemLanguage;
        // Without this the next start would keep the language chosen for the previous case.
        KeyValueStore::get().deleteKey("language");
        EXPECT_EQ(game.restart().stored("language"), chosen) << locale;
    }
}

TEST(Languages, EveryStoredNameFindsItsOwnRecord) {
    Game game({.stored = {{"language", "Klingon"}}});
    const LanguageManager& languages = *LanguageManager::Instance;
    // Compares addresses, not names: if two records shared a name, the second would find the first
    // and fail.
    for (const auto& language : languages.language_list)
        EXPECT_EQ(&languages.FindLanguageByPrefsName(language.language_prefs_name), &language)
            << language.language_prefs_name;

    EXPECT_EQ(languages.GetCurrentLanguage().language_prefs_name, "English");
    // The game falls back to English without overwriting the unknown name in the store.
    EXPECT_EQ(game.stored("language"), "Klingon");
}

TEST(Languages, ADamagedListLeavesTheGamePlayableInEnglish) {
    FakeFiles files;
    // The damaged list must be in place before the game starts and reads it.
    files.setResource("languages", "[{");
    Game game;
    EXPECT_EQ(game.text("menu.play.label"), "Play");
    EXPECT_TRUE(game.canTap("menu.play"));
}

TEST(Languages, ArabicAndBackRedrawsEveryText) {
    Game game;
    // Collects the labels whose text comes from a key. Taken before and after, the two lists show
    // whether the way back to English left an Arabic text anywhere.
    const auto boundTexts = [] {
        std::vector<std::string> texts;
        for (const Text& label : Scene::get().texts())
            if (!label.key().empty())
                texts.push_back(label.text());
        return texts;
    };
    const auto english = boundTexts();

    choose(game, "Arabic");
    const Text title = Scene::get().text("settings.title");
    EXPECT_TRUE(title.rightToLeft());
    EXPECT_EQ(title.text(), LanguageManager::Instance->GetTranslationText("settings_title"));
    // The label must differ from the plain table text, or it would have been shown without the
    // preparation for Arabic.
    EXPECT_NE(title.text(), LanguageManager::Instance->GetTableTranslationText("settings_title"));
    EXPECT_NE(game.text("menu.mode.label"), "Classic");
    // The name of a language that runs from left to right keeps its direction while the game is in
    // Arabic.
    EXPECT_FALSE(Scene::get().text("language.row.German.label").rightToLeft());

    // The direction must also come from the stored language at start-up, not just from a switch.
    game.restart();
    EXPECT_TRUE(Scene::get().text("settings.title").rightToLeft());

    choose(game, "English");
    EXPECT_EQ(boundTexts(), english);
    EXPECT_EQ(game.text("menu.mode.label"), "Classic");
    EXPECT_FALSE(Scene::get().text("settings.title").rightToLeft());
}

TEST(Languages, ArabicStartsTheRowsThatCarryTextOnTheRight) {
    // Each pair in the order in which English reads it.
    const std::pair<const char*, const char*> rows[] = {
        {"menu.account", "menu.add_question"},
        {"menu.add_question", "wallet"},
        {"wallet", "menu.share"},
        {"menu.share", "menu.exit"},
        {"wallet.hearts", "wallet.gems"},
        {"wallet.hearts.icon", "wallet.hearts.count"},
        {"game.walk_away", "game.ladder"},
        {"duel.give_up", "duel.timer"},
        {"duel.player", "duel.opponent"},
        {"duel.player.avatar", "duel.player.score"},
    };
    // The items have different parents, so their centres are compared in the coordinates of the
    // scene.
    const auto centre = [](const char* name) {
        const QQuickItem& item = *Scene::get().node(name).object().item;
        return item.mapToScene(item.boundingRect().center()).x();
    };
    Game game({.remote = {{"enable_gems_inapp_update", true}}});
    // Arabic comes first and English second, so the test also covers turning the mirrored layout
    // back.
    for (const char* language : {"Arabic", "English"}) {
        choose(game, language);
        // In English the first of a pair must lie to the left and both sides are true; in Arabic
        // both must be false.
        for (const auto& [first, second] : rows)
            EXPECT_EQ(centre(first) < centre(second), language == std::string("English")) << language << ": " << first;
    }
}

TEST(Languages, LatinRunsAndParenthesesAreTurnedRoundForArabic) {
    Game game({.stored = {{"language", "Arabic"}}});
    // The label draws from right to left, so a Latin run or number is stored backwards to read
    // correctly: "1.5" becomes "5.1". Tags stay as they are and only the text between them is
    // turned. Lam and alef join into one glyph.
    const std::pair<const char*, const char*> cases[] = {
        {"ABC 123", "321 CBA"},
        {"(x)", ")x("},
        {"AB-1 x/2", "2/x 1-BA"},
        {"<color=#19A4FF>50%</color>", "<color=#19A4FF>%05</color>"},
        {"لا 1.5 لا", "\uFEFB 5.1 \uFEFB"},
    };
    for (const auto& [text, prepared] : cases)
        EXPECT_EQ(LanguageManager::Instance->FixArabic(text), prepared);
}

TEST(LanguagePicker, SearchesByNameOrCodeAndTheCurrentLanguageOnlyClosesIt) {
    Game game;
    // Tapping the language already in use closes the list but leaves its page open and the choice
    // unchanged.
    game.tap("menu.language").wait(1).tap("language.row.English").wait(1);
    EXPECT_FALSE(game.isShown("language.list"));
    EXPECT_TRUE(game.isShown("language"));
    EXPECT_EQ(game.stored("language"), "English");

    game.tap("language.current").wait(1);

    // "spanish" finds two records in spite of its small letters, "pt_" finds two by their code,
    // and an empty search shows all 12 rows. The search without a hit comes last, because the
    // check after the loop needs it.
    const std::pair<const char*, std::size_t> searches[] = {
        {"РУС", 1}, {"spanish", 2}, {"pt_", 2}, {"", 12}, {"zzz", 0}};
    for (const auto& [input, rows] : searches) {
        Scene::get().inputField("language.search").setText(input);
        const auto all = Scene::get().node("language.rows").children();
        // Rows that do not match are switched off, not removed, so the active ones are counted.
        EXPECT_EQ(std::size_t(std::ranges::count_if(all, &Node::activeSelf)), rows) << input;
    }
    EXPECT_TRUE(game.isShown("language.none_found"));

    game.tap("language.done").wait(1).tap("menu.language").wait(1);
    // Opening the picker again must drop the last search, which had hidden each row.
    EXPECT_TRUE(game.canTap("language.row.Korean"));
}

TEST(Formats, MoneyAndDurationsFollowTheCulture) {
    Game game;
    LocalizationManager& formats = *LocalizationManager::Instance;
    // The duration is 1 day, 0 hours and 3 minutes. An unknown culture gives plain digits and the
    // English units.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en-US", "1.234.567", "1d 0h 3m"},         {"de-DE", "1.234.567", "1T 0Std 3Min"},
        {"ar-EG", "1.234.567", "1ي 0س 3د"},         {"ru-RU", "1\u00A0234\u00A0567", "1д 0ч 3м"},
        {"no such culture", "1234567", "1d 0h 3m"},
    };
    for (const auto& [culture, money, duration] : cases) {
        formats.setCultureInfo(culture);
        EXPECT_EQ(formats.getCultureInfoMoney(1234567), std::string("<sprite=1>") + money);
        EXPECT_EQ(formats.GetLocalizedTimeFormat(1, 0, 3), duration);
    }
    // Of the cultures above, only the unknown one may log an error.
    EXPECT_EQ(game.log.count("Error getting localized time format: "), 1);

    formats.setCultureInfo("");
    // Leading units that are zero are left out, but the minutes always stay; after the first unit
    // shown the smaller ones follow even when zero, as in "3h 0m".
    EXPECT_EQ(formats.GetLocalizedTimeFormat(0, 0, 0), "0m");
    EXPECT_EQ(formats.GetLocalizedTimeFormat(0, 3, 0), "3h 0m");
}

} // namespace
