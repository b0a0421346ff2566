/*
 * Rolls the data that reaches the game from outside: remote settings, stored progress, links,
 * notifications, web replies, clock jumps and duel events. Most come from short lists that mix
 * ordinary values with extreme or malformed ones. Everything is drawn from the caller's dice, so
 * the same rolls give the same world.
 */
#include "tools/monkey/Variety.h"

#include "duel/DuelProtocol.h"
#include "foundation/RemoteSettings.h"
#include "progression/CurrencyManager.h"

#include <climits>

namespace {

// Makes the inherited name public, so that the function for the defaults can call it.
struct Defaults : RemoteSettings {
    using RemoteSettings::builtInDefaults;
};

Json timing(Dice& dice, const std::string& usual) {
    Json varied = Json::parse(usual).value();
    // Walks a copy of the members, since the loop changes the object itself.
    for (const auto& [name, value] : Json::Object(varied.members()))
        varied.set(name, dice.oneOf({-1, 0, 1, 2, 5}));
    return varied.dump();
}

// The result keeps the JSON type of the usual value but is drawn without comparing the two, so it
// can turn out equal.
Json otherThan(const std::string& key, const Json& usual, Dice& dice) {
    if (usual.isBool())
        return !usual.asBool();
    if (usual.isNumber())
        return dice.oneOf<std::int64_t>({0, 1, 2, 3, 100, -1, INT_MAX, INT64_MAX});
    // This setting is a string that itself holds JSON, so its members are varied and the whole is
    // dumped to a string again.
    if (key == "display_timing")
        return timing(dice, usual.asString());
    return dice.oneOf({"", "0", "1,2", "100,0,-5,7,7", "2147483647,2147483647", "https://example.org/"});
}

} // namespace

Json Variety::remoteDefaults() {
    return Defaults::builtInDefaults().set("explanation_config", "");
}

Json::Object Variety::remoteSettings(Dice& dice) {
    // One rate for the whole set: a third of the sets keep all defaults, the others change about
    // one key in ten or four in ten. Unchanged keys are left out.
    const double strangeness = dice.oneOf({0.0, 0.1, 0.4});
    const Json defaults = remoteDefaults();
    Json::Object settings{{"explanation_dialog", dice.chance(0.5)}};
    for (const auto& [key, usual] : defaults.members())
        if (dice.chance(strangeness))
            settings.emplace_back(key, otherThan(key, usual, dice));
    return settings;
}

GameSetup Variety::setup(Dice& dice) {
    GameSetup setup{.remote = remoteSettings(dice), .newPlayer = dice.chance(0.4), .waitForStart = false};
    setup.deployment = {
        {"sign_in", dice.chance(0.2) ? "prompt" : "silent"},
        {"adverts", Json::object({{"ask_consent", dice.chance(0.2)}, {"rewarded_unit", "house-clip"}})},
        {"completion", Json::object({{"url", "https://completion.example.org"}})},
    };
    if (!setup.newPlayer) {
        // The largest amount does not fit into 32 bits.
        setup.stored["TOTAL_MONEY_WIN_LONG"] = dice.oneOf({"0", "6000", "2500000", "3000000000"});
        setup.stored[CurrencyManager::GEMS_KEY] = dice.oneOf({0, 1, 3, 20, 500});
        setup.stored[CurrencyManager::EXTRA_LIFE_PREFS_KEY] = dice.oneOf({0, 1, 30});
        setup.stored["SETTINGS_TIMER"] = dice.below(2);
    }
    // Includes two minutes before the end of a month, and a leap day.
    setup.now = dice.oneOf({"2026-12-26T10:00:00", "2026-10-31T23:58:00", "2028-02-29T03:00:00"});
    // The game's own seed comes from the dice too, so the monkey's seed settles both.
    setup.seed = dice.below(INT_MAX);
    return setup;
}

// Covers markup, format placeholders, right-to-left script, an emoji, a lone space and a text of
// 120 wide letters.
std::string Variety::text(Dice& dice) {
    return dice.oneOf<std::string>({friendsRoom, "a", "nora@example.org", "Why is the sky blue?", " ", "{0} {1} %s",
                                    "<b><size=9999>x", "مرحبا (12)", "한국어 🙂", std::string(120, 'W')});
}

std::string Variety::link(Dice& dice) {
    const std::string room = friendsRoom;
    return dice.oneOf<std::string>({"corvantiske://redirect?room=" + room, "https://example.org/redirect?room=" + room,
                                    "corvantiske://redirect?room=", "corvantiske://redirect?room=%00",
                                    "corvantiske://event?id=" + std::to_string(dice.below(15)),
                                    "corvantiske://event?data=event_notification_2", "corvantiske://event", "::"});
}

std::string Variety::launchData(Dice& dice) {
    return dice.oneOf<std::string>({"Which is a bird?@Magpie@Pike@Newt@Vole@", "Too few@answers@", "challange",
                                    "daily_bonus_notification", "event_" + std::to_string(dice.below(15)), ""});
}

// A reply with tags in it, one with no choices, and one that is not JSON.
std::string Variety::completionReply(Dice& dice) {
    return dice.oneOf(
        {R"({"choices":[{"text":"It is <b>so</b>. The others<br>are not."}]})", R"({"choices":[]})", "<"});
}

// Hours, from a single one up to 400 days, forwards and backwards. A day stands twice and so comes
// up twice as often.
TimeSpan Variety::calendarJump(Dice& dice) {
    return TimeSpan::fromHours(dice.oneOf({1, 13, 24, 24, 49, 24 * 40, 24 * 400, -1, -25, -24 * 400}));
}

Rooms::Event Variety::duelEvent(Dice& dice) {
    // Bypasses DuelProtocol to send codes from 0 to 6 with answers from -2 to 6, which its writers
    // need not produce. Of all events, 5% are of this kind, 38% are questions and 57% are replies.
    if (dice.chance(0.05))
        return {static_cast<std::uint8_t>(dice.below(7)), {{"answer", dice.below(9) - 2}, {"score", INT_MAX}}};
    if (dice.chance(0.4))
        return DuelProtocol::write(DuelQuestion{text(dice), "A", "B", "C", text(dice), std::to_string(dice.below(4))});
    const auto answer = dice.chance(0.9) ? std::optional(dice.below(4)) : std::nullopt;
    return DuelProtocol::write(DuelProtocol::Reply{answer, dice.chance(0.5), dice.below(20)});
}
