// Visits every screen and dialog in every language. With CORVANTISKE_SHOTS=FOLDER it also leaves a picture of each.

#include "foundation/Toast.h"
#include "platform/desktop/ui/Canvas.h"
#include "platform/desktop/ui/ControlItem.h"
#include "platform/desktop/ui/LabelItem.h"
#include "platform/desktop/ui/QuickScene.h"
#include "platform/desktop/ui/Reach.h"
#include "platform/desktop/ui/SceneObject.h"
#include "progression/CurrencyManager.h"
#include "progression/RewardsManager.h"
#include "quiz/GameDialogManager.h"
#include "quiz/GameManager.h"
#include "shell/PlayerDataSaveManager.h"
#include "tests/content/Languages.h"
#include "tests/duel/Duel.h"
#include "tests/support/FakeWeb.h"
#include "tests/support/FullDisk.h"
#include "tests/support/QuizEvents.h"

#include <filesystem>
#include <set>

namespace {

using namespace desktop;

// The least font size that a visible text may end up with after any shrinking to fit its box.
constexpr qreal smallestType = 32;
// Applies to the shorter side, so a control of 300 by 100 is too small.
constexpr qreal smallestControl = 120;

std::string nameOf(const QQuickItem& item) {
    return QuickScene::current().nameOf(item);
}

/// Markup may scale a part of the text.
qreal smallestSizeIn(LabelItem& label) {
    // Plain text has one size throughout, so there are no parts to compare.
    if (!label.richText)
        return label.fontSize();
    qreal smallest = std::numeric_limits<qreal>::infinity();
    for (const Markup::Span& span : Markup::parse(label.text.toStdString()))
        if (!QString::fromStdString(span.text).trimmed().isEmpty())
            smallest = std::min<qreal>(smallest,
                                       span.style.size > 0 ? span.style.size / label.maxSize : span.style.sizeFactor);
    // The factor is taken against the label's largest size and applied to its present one. A part
    // of size 45 in a label with a maxSize of 90 has the factor 0.5: at a font size of 80 it is
    // drawn at 40 and passes, at 60 it is drawn at 30 and fails. Blank parts do not count.
    return smallest * label.fontSize();
}

void expectReadable(Game& game) {
    // Not const, because the texts are looked up with the index operator.
    Driver::Dump seen = game.dump();
    for (const std::string& name : seen.clipped)
        ADD_FAILURE() << name << " is clipped: " << seen.texts[name];
    forEachVisibleItem(Canvas::current(), [](QQuickItem& item) {
        if (auto* label = qobject_cast<LabelItem*>(&item); label && !label->text.isEmpty() && Reach::isShown(item)) {
            // Rounded first, so a size of 31.6 still counts as 32.
            EXPECT_GE(qRound(smallestSizeIn(*label)), smallestType)
                << nameOf(item) << ": " << label->text.toStdString();
        }
    });
}

void expectTappable() {
    // Goes by what can be reached at this moment, so controls behind an open dialog are not the
    // concern of this stop.
    for (const ControlItem* control : Reach::reachableControls()) {
        EXPECT_GE(std::min(control->width(), control->height()), smallestControl) << nameOf(*control);
        EXPECT_FALSE(control->label.isEmpty()) << nameOf(*control) << " has no accessible name";
    }
}

// Gathers the names of the reachable tab stops, then presses Tab and strikes out each name that
// gets the focus. Names left over are failures. Controls without a name are left out, since the
// focus is followed by name.
void expectWorkableByKeyboard(Game& game) {
    std::set<std::string> missed;
    // A surface that a tap anywhere on goes through leaves the keyboard to the button on it.
    for (const ControlItem* control : Reach::reachableControls())
        if (std::string name = nameOf(*control); control->tabStop && !name.empty())
            missed.insert(std::move(name));
    // Taken before names are struck out, as the set shrinks. With 8 names up to 16 presses follow,
    // fewer if all have been met before that; with none, no key is pressed.
    const std::size_t controls = missed.size();
    // Twice round, because the frames that pass may bring a control more.
    for (std::size_t presses = 2 * controls; presses > 0 && !missed.empty(); --presses) {
        game.press(Driver::Key::Tab);
        // Erasing a name that is not in the set does nothing, so stops met twice or newly come do
        // no harm.
        missed.erase(game.focused());
    }
    for (const std::string& name : missed)
        ADD_FAILURE() << "Tab does not reach " << name;
    // Takes the focus off the control that the last Tab reached before the tour goes on by taps.
    Canvas::current().forceActiveFocus();
}

/// The screens and dialogs: whatever Main.qml holds under a name.
QList<QQuickItem*> screens() {
    // Found as the siblings of the "managers" node, so a screen added beside them is included
    // without a change here.
    QList<QQuickItem*> found = Scene::get().node("managers").object().item->parentItem()->childItems();
    found.removeIf([](const QQuickItem* item) { return item->objectName().isEmpty(); });
    return found;
}

// One tour for one language. The legs each start a game of their own but share `visited` and
// `shots`, so that the last check covers them all.
class Tour : public testing::TestWithParam<const char*> {
protected:
    // Compares whole names, so "English" does not include English_GB.
    static bool speaks(std::string_view language) { return language == GetParam(); }

    GameSetup inLanguage(GameSetup setup = {}) const {
        // try_emplace leaves a language alone that the setup itself has stored.
        setup.stored.try_emplace("language", GetParam());
        // A setup that keeps the default time gets a fixed date, so the screens do not depend on
        // it. A date of its own, such as the one in menuDialogs(), stays.
        if (setup.now == GameSetup().now)
            setup.now = "2027-03-10T10:00:00";
        return setup;
    }

    /// A screen that ends by itself, and so may offer nothing to tap.
    void pass(Game& game, const std::string& name) {
        SCOPED_TRACE(name);
        expectReadable(game);
        expectTappable();
        // Enters each screen that exists, with false if it is not shown at this stop. Once true it
        // stays true, so a screen left at false was shown at none of the stops.
        for (const QQuickItem* screen : screens())
            visited[nameOf(*screen)] |= Reach::isShown(*screen);
        if (const char* folder = std::getenv("CORVANTISKE_SHOTS")) {
            const auto place = std::filesystem::path(folder) / GetParam();
            std::filesystem::create_directories(place);
            // The counter runs on through all legs, so the pictures sort in the order of the
            // visit, beginning with 01-loading.png.
            game.shot(place / (QString::asprintf("%02d-", ++shots).toStdString() + name + ".png"));
        }
    }

    /// A screen that waits for the player, who has to be able to tap `wayOn`.
    Game& stop(Game& game, const std::string& name, const std::string& wayOn) {
        // The button may be there before the screen has come to rest, hence the further 0.7
        // seconds before sizes are measured.
        pass(game.waitFor(wayOn).wait(0.7), name);
        // The round with Tab is made in English alone; reading and tapping are checked in each
        // language.
        if (speaks("English")) {
            SCOPED_TRACE(name);
            expectWorkableByKeyboard(game);
        }
        return game;
    }

    /// Stops there and goes on.
    Game& visit(Game& game, const std::string& name, const std::string& wayOn) {
        return stop(game, name, wayOn).tap(wayOn);
    }

public:
    void firstStart();
    void menuDialogs();
    void shops();
    void aGame();
    void endings();
    void anEvent();
    void duels();
    void notices();

protected:
    std::map<std::string, bool> visited;
    int shots = 0;
};

void Tour::firstStart() {
    // Does not wait for the start to finish, or the loading screen would be over before the first
    // look at it.
    Game game(inLanguage({.remote = {{"show_difficulty_popup_on_start", true}},
                          .deployment = {{"adverts", Json::object({{"ask_consent", true}})}, {"sign_in", "prompt"}},
                          .newPlayer = true,
                          .waitForStart = false}));
    game.frame();
    pass(game, "loading");
    visit(game, "consent", "consent.agree");
    visit(game, "difficulty", "difficulty.start").tap("category.card.0");
    visit(game, "onboarding_answers", "onboarding.answers.ok");
    // The right answers set the pace: the hint on lifelines follows the first, the hint on walking
    // away the second.
    game.tap(game.correctAnswer()).tap("after_answer.continue");
    visit(game, "onboarding_lifelines", "onboarding.lifelines.ok");
    game.tap(game.correctAnswer()).tap("after_answer.continue");
    visit(game, "onboarding_walk_away", "onboarding.walk_away.ok");
    game.walkAway().tap("end.skip_bonus").tap("end.exit");
    visit(game, "permission", "permission.skip");
    for (const std::string step : {"mode", "challenge", "shop"})
        visit(game, "onboarding_" + step, "onboarding." + step + ".ok");
    // The deployment asks for sign-in, so the tap on the leaderboards brings up the dialog first.
    visit(game.tap("menu.leaderboards"), "sign_in", "sign_in.confirm").wait(1);
    // The leaderboards may or may not open after the sign-in. If they do, they have to go before
    // the menu can be tapped.
    if (game.canTap("leaderboards.close"))
        game.tap("leaderboards.close");
    game.tap("menu.duel");
    for (const std::string step : {"duel", "friend"})
        visit(game, "onboarding_" + step, "onboarding." + step + ".ok");
}

// Figures that agree with each other: 301 right and 87 wrong answers make 388 questions, 12 won
// and 7 lost make 19 duels. The money is stored as text, unlike the counts.
const std::map<std::string, KeyValueStore::Value> veteran{{"TOTAL_MONEY_WIN_LONG", "1284500"},
                                                          {"GAMES_PLAYED", 42},
                                                          {"WINS", 1},
                                                          {"QUESTION_COUNT", 388},
                                                          {"CORRECT_ANSWERS_COUNT", 301},
                                                          {"WRONG_ANSWERS_COUNT", 87},
                                                          {"DUEL_GAMES_PLAYED", 19},
                                                          {"DUEL_GAMES_WINS", 12},
                                                          {"DUEL_GAMES_LOSE", 7},
                                                          {"DUEL_GAMES_CORRECT", 96},
                                                          {"DUEL_GAMES_WRONG", 37}};

void Tour::menuDialogs() {
    // The date falls in the holidays, for which the menu shows its tip panel.
    Game game(inLanguage({.stored = veteran, .now = "2026-12-26T12:00:00"}));
    pass(game.waitUntil([&] { return game.isShown("menu.tip.panel"); }).wait(2), "menu_holiday");
    visit(game.tap("menu.mode_help"), "game_mode", "game_mode.ok");
    // The way on leads from one stop to the next: the tap on settings.difficulty that ends this
    // visit opens the list for the one after.
    visit(game.tap("menu.settings"), "settings", "settings.difficulty");
    visit(game, "settings_difficulty", "settings.difficulty.3").tap("settings.done");
    visit(game.tap("menu.language"), "language", "language.done");
    visit(game.tap("menu.add_question"), "add_question", "add_question.close");
    visit(game.tap("menu.share"), "share", "share.close");
    visit(game.tap("menu.leaderboards"), "leaderboards", "leaderboards.close");
    visit(game.tap("menu.achievements"), "achievements", "achievements.close");
    // No control opens the picker.
    PlayerDataSaveManager::Instance->ShowSelectUI();
    visit(game, "saved_games", "saved_games.close");
}

void Tour::shops() {
    Game game(inLanguage({.stored = veteran}));
    stop(game, "menu", "menu.shop");
    const QQuickItem& tiles = *Scene::get().node("stats.tiles").object().item;
    // The content may be no wider than the row of tiles. A clipped text would not show this, as a
    // long text widens its tile.
    EXPECT_LE(tiles.property("contentWidth").toReal(), tiles.width())
        << "a stats_ text pushes the tiles out of their card";
    game.tap("menu.shop").tap("shop.item.bicycle");
    // Buying leaves the dialog open, so the next visit finds the same property as an owned one.
    visit(game, "property", "property.buy");
    visit(game, "property_owned", "property.close");
    stop(game, "shop", "shop.close");
    // Takes the last control as the property that costs more than the player has, so this step
    // depends on the order in which the shop lists them.
    visit(game.tap(game.controls().back()), "property_too_dear", "property.close").tap("shop.close");
    visit(game.tap("menu.gems_shop"), "gems_shop", "gems_shop.daily.take").tap("gems_shop.close");
    // The daily gift was taken on the visit before, so this time the shop offers the video.
    visit(game.tap("menu.gems_shop"), "gems_shop_video", "gems_shop.video.take");
    // A stop and not a visit: the close button is checked but not tapped, and the advert plays on
    // to its later slides.
    stop(game, "advert", "advert.close");
    for (const char* slide : {"advert_2", "advert_3"})
        pass(game.wait(1.7), slide);
    game.tap("gems_shop.close");
    // On a new day it is a matter of luck.
    RewardsManager::Instance->ShowGemsBonusDialog();
    visit(game, "gems_bonus", "gems_bonus.collect");
}

void Tour::aGame() {
    Game game(inLanguage({.remote = {{"enable_use_lifeline_popup", true}}}));
    visit(game.tap("menu.play").waitFor("category.reroll"), "category", "category.card.0");
    visit(game.waitForQuestion(), "question", "game.help");
    visit(game, "help", "onboarding.help.ok");
    visit(game.tap("game.ladder"), "ladder", "money_tree.close");
    visit(game.tap(game.correctAnswer()), "after_answer", "after_answer.report");
    visit(game, "bug_report", "bug_report.close").tap("after_answer.continue").waitForQuestion();
    visit(game, "use_lifeline", "use_lifeline.ok");
    // A wrong tap gets this second chance only now and then.
    GameDialogManager::Instance->ShowTryAgainDialog(true);
    visit(game, "try_again", "try_again.ok");
    visit(game.tap("game.lifeline.friend"), "friends", "friend.pick.0");
    // Comes between the choice of a friend and the answer, while there is nothing to tap.
    pass(game.wait(1), "friend_ringing");
    visit(game.waitUntil([&] { return game.isShown("friend.answer"); }), "friend_answer", "friend.done");
    visit(game.tap("game.lifeline.audience").wait(2), "audience", "game.lifeline.fifty_fifty");
    visit(game.wait(1).tap(game.wrongAnswer()), "after_mistake", "after_answer.continue");
    // With the one given before the bug report, these make three right answers, after which the
    // challenge is reported as done.
    game.waitForQuestion().tap(game.correctAnswer()).tap("after_answer.continue");
    game.waitForQuestion().tap(game.correctAnswer()).tap("after_answer.continue");
    pass(game.waitUntil([&] { return game.isShown("challenge_done.title"); }).wait(0.6), "challenge_done");
    visit(game.waitForQuestion().tap("game.walk_away"), "walk_away", "walk_away.confirm");
    visit(game, "end_bonus", "end.skip_bonus");
    pass(game.waitUntil([&] { return game.isShown("shop_toast.name"); }).wait(0.6), "end");
    visit(game.tap("end.exit"), "menu_after_game", "menu.play");
}

void Tour::endings() {
    // Declared before the game, so it is in place when the game starts and is destroyed after it.
    FakeWeb web;
    Game game(inLanguage({.remote = {{"explanation_dialog", true},
                                     {"lifeline_panel_top_view", true},
                                     {"display_timing", R"({"rate_dialog_show_in_session_after":0})"}},
                          .stored = {{"SETTINGS_TIMER", 1}}}));
    stop(game.startClassic(), "question_timed", "game.answer.0");
    visit(game.tap(game.correctAnswer()), "after_answer_explain", "after_answer.explain");
    // The explanation takes its text from this reply, so the reply has to be given before the
    // dialog is awaited.
    web.answer(R"({"choices":[{"text":"Magpies know themselves in a mirror. Few other animals do."}]})");
    visit(game, "explanation", "explanation.ok").waitForQuestion().answerWrongly(3);
    visit(game, "end_lost", "end.exit");
    visit(game, "rate", "rate.star.2").tap("rate.continue");
    // An Arabic rating ends without the form.
    if (speaks("Arabic"))
        visited["feedback"] = true;
    else
        visit(game, "feedback", "feedback.close").tap("rate.close");

    stop(game.startNoLosing().answerCorrectly().answerWrongly(2), "question_no_losing", "game.answer.0")
        .restart()
        .startClassic();
    // Sets the level directly to the last of the fifteen, so that the one right answer after it
    // wins the game.
    GameManager::Instance->current_lvl = 15;
    stop(game.answerCorrectly(), "end_won", "end.skip_bonus");
}

void Tour::anEvent() {
    Game game(inLanguage());
    // With these answers stored beforehand, the single right answer further down is enough to
    // reach event_end. They go in before the restart, so the game starts with them.
    QuizEvents::storeAnswers(1, 24, 5);
    QuizEvents::storeAnswers(2, 7, 2);
    visit(game.restart().tap("menu.events"), "events", "events.event.1.play");
    visit(game.waitForQuestion(), "event_question", "game.walk_away");
    // Cancel returns to the question, which can then be answered.
    visit(game, "event_leave", "event_leave.cancel").answerCorrectly().wait(2);
    visit(game, "event_end", "event_end.exit").waitFor("events.close").wait(1);
    // Brings the event's row into view, since what is out of sight would be neither checked nor in
    // the picture.
    Reach::reveal(*Scene::get().node("events.event.1").object().item);
    stop(game, "events_completed", "events.close");
}

void Tour::duels() {
    Duel game(inLanguage({.stored = veteran}));
    visit(game, "duel_menu", "duel_menu.friend");
    visit(game, "duel_choose", "duel_menu.choose.create");
    visit(game, "duel_create", "duel_menu.create.back").tap("duel_menu.choose.join");
    visit(game, "duel_join", "duel_menu.join.back").tap("duel_menu.choose.back");
    visit(game.tap("duel_menu.play"), "duel_search", "duel.cancel");
    pass(game.meetAsMaster().wait(1.5), "duel_ready");
    game.playRound(true, 9);
    stop(game, "duel_question", "duel.answer.0");
    pass(game.answer(true).waitUntil([&] { return game.isShown("duel.waiting"); }), "duel_waiting");
    // The peer's answer is raised by hand and only now, so the waiting screen could be caught
    // before it and the verdict after it.
    game.rooms.peerRaises({3, {{"answer", 0}, {"score", 0}}});
    pass(game.wait(1), "duel_verdict");
    // Giving up is cancelled to keep the duel alive for the win that follows when the peer leaves.
    visit(game.waitForAnswers().tap("duel.give_up"), "duel_give_up", "duel_give_up.cancel");
    game.rooms.peerLeaves();
    visit(game.wait(1), "duel_win", "duel_win.exit");
    // The opposite ending: here the player's own connection drops, and the duel counts as lost.
    game.meetAsMaster().waitForAnswers().rooms.dropConnection();
    visit(game.wait(1), "duel_lose", "duel_lose.exit").tap("menu.duel");
    // The last duel is against a bot, with one answer before the question that is looked at.
    game.meetBot().answer(true).wait(1);
    game.waitForAnswers().wait(4);
    pass(game.answer(true).wait(2.2), "duel_bot");
}

void Tour::notices() {
    Game game(inLanguage({.remote = {{"no_longer_support", "https://example.org/new"}},
                          .deployment = {{"notifications", Json::object({{"ask_permission", false}})}}}));
    visit(game, "unsupported", "unsupported.close");
    // Moves the clock on by three days, or 259,200 seconds, after which the notification is due.
    game.calendar().advance(3 * 24 * 3600);
    visit(game, "notification", "notification.close");
    game.device.online = false;
    Toast::Instance->ToastOnlineDisconect();
    pass(game.wait(0.5), "toast");
    game.device.online = true;
    // Gives the toast time to go, so that it does not lie over the next notice.
    game.wait(4);
    {
        // The disk is full for this block alone. The gem gives the game something to save, and
        // pass(), which may write a picture, runs after the block has ended.
        const FullDisk full;
        CurrencyManager::Instance->AddGems(1);
        game.wait(0.5);
    }
    pass(game, "progress_not_saved");
    game.wait(4).link("corvantiske://redirect?room=K7Q2ZX");
    pass(game.waitUntil([&] { return game.isShown("room_link"); }), "room_link");
}

TEST_P(Tour, EveryScreenCanBeReadAndWorked) {
    // A leg that throws fails the test but does not keep the next ones from running, since each
    // starts a game of its own.
    for (const auto leg : {&Tour::firstStart, &Tour::menuDialogs, &Tour::shops, &Tour::aGame, &Tour::endings,
                           &Tour::anEvent, &Tour::duels, &Tour::notices})
        EXPECT_NO_THROW((this->*leg)());
    // Holds the screens entered by pass(), so a new one that no leg shows is reported by name.
    for (const auto& [screen, seen] : visited)
        EXPECT_TRUE(seen) << "the tour leaves out " << screen;
}

// Each language is a separate test with a fresh fixture, so the record of visited screens starts
// empty for each.
INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(languages), [](const auto& info) { return info.param; });

} // namespace
