/*
 * Picks the controls to tap by matching their names against shell patterns. nextSteps() gives the
 * candidates for the screen as it is and leaves the choice to its caller; nothing is remembered
 * between calls. goHome() is an errand of its own and also the way past screens that another
 * errand has no use for.
 */
#include "tools/monkey/Errand.h"

#include <algorithm>
#include <fnmatch.h>

namespace {

constexpr char playing[] =
    "@(game.answer.?|category.card.?|after_answer.continue|friend.pick.?|end.@(draw|skip)_bonus)";
constexpr char leavingAGame[] = "@(game.walk_away|duel.give_up|duel.cancel|advert.close|money_tree.close)";

bool matches(const std::string& name, const char* pattern) {
    // Groups such as @(a|b) need FNM_EXTMATCH. A star runs across dots, so property.* also takes
    // in property.x.y.
    return fnmatch(pattern, name.c_str(), FNM_EXTMATCH) == 0;
}

std::vector<std::string> matching(std::vector<std::string> names, const char* pattern) {
    std::erase_if(names, [&](const std::string& name) { return !matches(name, pattern); });
    return names;
}

} // namespace

std::vector<std::string> Errand::nextSteps(const std::vector<std::string>& reachable) const {
    // The first wish with a match wins, even when later ones would match too.
    for (const char* wish : wishes)
        if (std::vector<std::string> found = matching(reachable, wish); !found.empty())
            return found;
    // Nothing to tap, but in the right place: with only game.walk_away in reach, "climb" waits
    // here instead of leaving the game.
    if (!matching(reachable, stays).empty())
        return {};
    // Whatever else is on the screen is in the way.
    for (const char* wayOut : goHome().wishes)
        if (std::vector<std::string> found = matching(reachable, wayOut); !found.empty())
            return found;
    return {};
}

const std::vector<Errand>& Errand::all() {
    static const std::vector<Errand> errands{
        {"climb", 900, {playing, "@(menu.play|end.play_again*|*.revive|*.heart)"}, "@(game.*|advert.*)"},
        {"ask for help",
         400,
         {"@(game.lifeline.*|after_answer.*|category.*|game.answer.?)", playing, "menu.play"},
         "game.*"},
        {"duel", 700, {"@(duel.answer.?|menu.duel|duel_menu.play|duel_*.play_again)"}, "duel.*"},
        {"meet a friend", 400, {"@(duel.answer.?|menu.duel|duel_menu.@(friend|*.!(back)))"}, "duel.*"},
        {"play an event", 400, {playing, "@(events.event.*.play|menu.events)"}, "game.*"},
        {"shop", 80, {"@(menu.shop|shop.item.*|property.*)"}},
        {"earn gems", 80, {"@(menu.gems_shop|gems_shop.*)"}, "advert.*"},
        {"change the language", 20, {"@(menu.language|language.*)"}},
        {"look around", 300, {"!(menu.exit|menu.language)"}},
    };
    return errands;
}

const Errand& Errand::named(std::string_view name) {
    // An unknown name gives the index past the end, for which at() throws.
    return all().at(std::ranges::find(all(), name, &Errand::name) - all().begin());
}

const Errand& Errand::goHome() {
    // The order counts: an open confirmation is answered before leaving is tapped again, and
    // playing on is the last resort.
    static const Errand errand{"go home",
                               900,
                               {"*.confirm", "@(end|event_end|duel_win|duel_lose).exit", leavingAGame,
                                "!(menu).@(close|back|ok|done|continue|skip|skip_bonus|collect|allow|agree|start)",
                                playing}};
    return errand;
}
