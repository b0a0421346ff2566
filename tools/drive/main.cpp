/*
 * Plays the game by commands from standard input, one to a line, and answers each with a line of
 * JSON. `answer` splits the line and `perform` carries it out on the `Driver`. A command that
 * throws is answered with `ok` false and the session goes on; the end of the input ends the
 * program.
 */
#include "platform/Json.h"
#include "platform/KeyValueStore.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/desktop/ui/GameWindow.h"
#include "platform/engine/Faults.h"
#include "tools/drive/Driver.h"

#include <QGuiApplication>
#include <charconv>
#include <iostream>
#include <poll.h>
#include <unistd.h>

namespace {

template <class Number>
std::optional<Number> numberIn(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "1.5x" stops before the x and gives nothing, and so do an
    // empty text and a leading space.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

Json objectOf(const std::map<std::string, std::string>& entries) {
    return Json::object({entries.begin(), entries.end()});
}

Json storedValue(const std::string& key) {
    const KeyValueStore::Value* value = KeyValueStore::get().find(key);
    return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

Json perform(Driver& game, const std::string& command, const std::string& argument) {
    Json reply = Json::object({{"ok", true}});
    if (command == "wait") {
        const auto seconds = numberIn<double>(argument);
        // Phrased as a negation so that "nan", which `from_chars` accepts, is refused too: no
        // comparison with it holds.
        if (!seconds || !(*seconds >= 0 && *seconds <= 1e6))
            throw std::runtime_error("wait takes a number of seconds");
        game.wait(*seconds);
    } else if (command == "tap") {
        game.tap(argument);
    } else if (command == "type") {
        game.type(argument);
    } else if (command == "back") {
        game.back();
    } else if (command == "pause") {
        game.pause();
    } else if (command == "resume") {
        game.resume();
    } else if (command == "link") {
        game.link(argument);
    } else if (command == "dump") {
        const Driver::Dump seen = game.dump();
        reply.set("controls", objectOf(seen.controls)).set("texts", objectOf(seen.texts));
        reply.set("clipped", seen.clipped).set("errors", Faults::reported());
    } else if (command == "get") {
        reply.set("value", storedValue(argument));
    } else if (command == "shot") {
        game.shot(argument);
    } else {
        throw std::runtime_error("Unknown command: " + command);
    }
    if (game.hasQuit())
        reply.set("quit", true);
    return reply;
}

Json answer(Driver& game, const std::string& line) {
    // Only the first space splits, so "type a b" types "a b". Without a space, `min` turns `npos`
    // into the length, and "back" gets an empty argument.
    const std::size_t space = std::min(line.find(' '), line.size());
    try {
        return perform(game, line.substr(0, space), line.substr(std::min(space + 1, line.size())));
    } catch (const std::exception& problem) {
        return Json::object({{"ok", false}, {"error", problem.what()}});
    }
}

bool hasInput() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // Lines already taken into the buffer of `cin` are invisible to `poll`, so both are asked. A
    // closed input counts as well, which lets `getline` find the end.
    return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, 0) != 0;
}

} // namespace

int main(int argc, char** argv) try {
    Driver::Settings settings;
    const Options options = Options::parseOrExit(
        argc, argv,
        {{"--seed", "N", "repeat the same random draws",
          [&](const std::string& value) { return (settings.seed = numberIn<std::uint64_t>(value)).has_value(); }},
         {"--now", "2026-12-26T10:00:00", "start at this local time",
          [&](const std::string& value) { return (settings.now = DateTime::parse(value)).has_value(); }},
         {"--real-time", "", "let time run by itself, also between commands",
          [&](const std::string&) { return settings.realTime = true; }}});

    // Gives `cin` a buffer of its own, which `hasInput` relies on, and has to come before the
    // first read.
    std::ios::sync_with_stdio(false);
    desktop::GameWindow::prepare(true);
    int noArguments = 1;
    const QGuiApplication application(noArguments, argv);
    const desktop::SingleInstance instance(options.dataDir);
    Driver game(options, settings);
    // Only the first instance on this data folder listens. Declared after `game`, the listener
    // goes before the game does.
    const auto laterStarts = instance.isFirst() ? instance.listen() : nullptr;
    for (std::string line;;) {
        // In real time the game runs on until a command comes. Otherwise, or once it has quit,
        // `getline` simply blocks.
        while (settings.realTime && !game.hasQuit() && !hasInput())
            game.frame();
        if (!std::getline(std::cin, line))
            return 0;
        if (line.ends_with('\r'))
            line.pop_back();
        // An empty line gets no answer. `std::endl` flushes, so a program waiting for the reply is
        // not left hanging.
        if (!line.empty())
            std::cout << answer(game, line).dump() << std::endl;
    }
} catch (const std::exception& problem) {
    std::cerr << "corvantiske-drive: " << problem.what() << '\n';
    return 1;
}
