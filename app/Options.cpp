/*
 * Turns the command line into a filled-in Options, and an Options back into a command line. One
 * table of options, each with a handler that writes into a given Options, serves both the parser
 * and the usage text. Parsing applies the handlers first and fills in the defaults afterwards, so
 * a default can depend on what was given, as the data folder depends on the profile. The paths
 * come out absolute, which lets them be compared with the usual places and passed on to another
 * process.
 */
#include "app/Options.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

using Option = Options::Extension;

constexpr int usageStatus = 2;

// The handler refuses an empty value, so an empty field can keep the meaning "not given". It holds
// a reference to the field, which must stay in place while the handler is in use.
auto storeIn(std::string& field) {
    return [&field](const std::string& value) { return !(field = value).empty(); };
}

// The assignment yields true, so a switch is never refused.
auto switchOn(bool& field) {
    return [&field](const std::string&) { return field = true; };
}

/// A profile names a folder, so it must not be able to name any other.
bool isProfileName(const std::string& name) {
    // Refuses "", ".", "..", ".hidden" and "a/b"; "anna" and "anna.2" pass.
    return !name.empty() && !name.starts_with('.') && name.find('/') == std::string::npos;
}

// "pl_PL" and "en-US" pass; "p" is too short, and "en_US.UTF-8" fails on its dot. The unsigned
// char matters: isalnum is undefined for a negative char, which a byte outside ASCII could give.
bool isLocaleName(const std::string& name) {
    return name.size() >= 2 &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

// The handlers write straight into `options`, so the table must not be used after that object is
// gone or moved elsewhere.
std::vector<Option> knownOptions(Options& options, const std::vector<Option>& extensions) {
    std::vector<Option> known{
        {"--profile", "NAME", "play as another player of this machine, with a folder and an account of its own",
         [&](const std::string& name) {
             // Throws instead of returning false, so that the player reads the limit and not just
             // that the name is invalid. The limit counts bytes, so a name with accented letters
             // reaches it sooner.
             if (name.size() > NAME_MAX)
                 throw std::invalid_argument("a NAME for --profile names a folder, so it may be at most " +
                                             std::to_string(NAME_MAX) + " bytes long");
             return isProfileName(options.profile = name);
         }},
        {"--data-dir", "DIR", "keep this device's settings and progress here", storeIn(options.dataDir)},
        {"--accounts", "FILE", "the accounts, with each profile's saved game, that the profiles share",
         storeIn(options.accountsFile)},
        {"--assets", "DIR", "questions, texts, pictures and sounds", storeIn(options.assetsDir)},
        {"--deployment", "FILE", "addresses and identifiers", storeIn(options.deploymentFile)},
        {"--remote-config", "FILE|URL", "where the remote settings come from", storeIn(options.remoteConfig)},
        {"--rooms", "URL", "the rooms service for duels",
         [&](const std::string& url) {
             // Stored before it is checked: a refusal makes parse throw, so nobody gets to see the
             // bad address.
             options.roomsUrl = url;
             return url.starts_with("ws://") || url.starts_with("wss://");
         }},
        {"--locale", "ll_RR", "use this locale in place of the machine's",
         [&](const std::string& name) { return isLocaleName(options.locale = name); }},
        {"--notification", "DATA", "start as if this notification had been clicked",
         [&](const std::string& data) { return (options.notification = data).has_value(); }},
        {"--extra", "KEY=VALUE", "start with this extra of a push message",
         [&](const std::string& pair) {
             // Splits at the first equals sign: "a=b=c" gives the key "a" and the value "b=c", and
             // "a=" gives an empty value. "=b" and "a" are refused. A key given twice keeps the
             // later value.
             const auto equals = pair.find('=');
             if (equals == 0 || equals == std::string::npos)
                 return false;
             options.extras[pair.substr(0, equals)] = pair.substr(equals + 1);
             return true;
         }},
        {"--notify", "", "deliver the notifications that are due, and exit", switchOn(options.notify)},
        {"--help", "", "show this text", switchOn(options.help)},
        {"--version", "", "show the version", switchOn(options.version)},
    };
    // Extensions go in before the last two entries, so --help and --version must stay at the end
    // of the table. As parse takes the first match, an extension cannot replace an option listed
    // above this point.
    known.insert(known.end() - 2, extensions.begin(), extensions.end());
    return known;
}

/// Words wrapped to fit a terminal of 80 columns, from `column` on; the lines after the first start `indent` in.
void printWrapped(std::FILE* stream, const std::string& text, int indent, int column) {
    constexpr std::size_t width = 79;
    std::size_t start = 0;
    while (true) {
        // With the help column at 28, a line has room for 79 - 28 = 51 bytes.
        const std::size_t room = width - static_cast<std::size_t>(column);
        std::size_t end = text.size();
        if (end - start > room) {
            // The space may lie right after the last byte that fits, so a line can fill its room
            // exactly.
            end = text.rfind(' ', start + room);
            // No space to break at: the word is longer than the room. It is printed whole and
            // overruns the margin, up to the next space or the end of the text.
            if (end == std::string::npos || end <= start)
                end = std::min(text.find(' ', start), text.size());
        }
        std::fprintf(stream, "%.*s\n", static_cast<int>(end - start), text.c_str() + start);
        if (end >= text.size())
            return;
        // Steps over the space that the line was broken at.
        start = end + 1;
        column = indent;
        std::fprintf(stream, "%*s", indent, "");
    }
}

// Builds the table only to read its names and help; the handlers are bound to an Options that
// nobody reads, and are not called.
void printUsage(std::FILE* stream, const std::string& program, const std::vector<Option>& extensions) {
    std::fprintf(stream, "Usage: %s [LINK] [OPTION]...\n\n", program.c_str());
    constexpr int helpColumn = 28;
    Options unused;
    for (const auto& option : knownOptions(unused, extensions)) {
        // Two spaces and a field of 26 reach column 28, where the help starts. "--remote-config
        // FILE|URL" takes 24 of the 26; a longer entry would push its help to the right, unknown
        // to printWrapped.
        std::fprintf(stream, "  %-*s", helpColumn - 2, (option.name + " " + option.valueName).c_str());
        printWrapped(stream, option.help, helpColumn, helpColumn);
    }
    std::fputs("\n", stream);
    printWrapped(stream,
                 "A profile keeps its settings and progress in its data folder, profiles/NAME, and its saved game "
                 "(winnings, statistics, gems) in the accounts file, accounts.sqlite, which all the profiles share; "
                 "both lie in ~/.local/share/corvantiske, or under $XDG_DATA_HOME. A new data folder on the same "
                 "profile is another device of the same player, and gets that saved game back. To start as a new "
                 "player, give a new --profile NAME, or a new --data-dir DIR together with a new --accounts FILE.",
                 0, 0);
}

// An unset, empty or relative XDG_DATA_HOME falls through to HOME, and without HOME to the current
// folder. That last result is relative until settle makes it absolute.
fs::path dataHome() {
    // The XDG conventions say to ignore a relative path.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder == '/')
        return fs::path(folder) / "corvantiske";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/corvantiske";
}

// Linux keeps a link to the running executable here, so the answer does not depend on argv or the
// current folder. On an error the path is empty; nothing is thrown.
fs::path folderOfThisProgram() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

fs::path installedAssets(const fs::path& prefix) {
    return prefix / "share/corvantiske/assets";
}

/// The assets installed beside the program or, failing that, those of the source tree that it was built in.
fs::path findAssets() {
    std::error_code error;
    const fs::path programFolder = folderOfThisProgram();
    // A program in /usr/bin looks in /usr/share/corvantiske/assets.
    fs::path installed = installedAssets(programFolder.parent_path());
    if (fs::is_directory(installed, error))
        return installed;
    // Climbs one folder at a time, from /src/build/app to /src/build to /src, and stops before the
    // root. The deployment file inside is what tells the game's assets from some other folder of
    // that name.
    for (fs::path folder = programFolder; folder.has_relative_path(); folder = folder.parent_path())
        if (fs::exists(folder / "assets/deployment.json", error))
            return folder / "assets";
    return CORVANTISKE_SOURCE_ASSETS;
}

/// Beside the program, as the build leaves them, or else where the install puts the service.
fs::path findRoomsService() {
    std::error_code error;
    const fs::path programFolder = folderOfThisProgram();
    if (fs::path beside = programFolder / "corvantiske-rooms"; fs::exists(beside, error))
        return beside;
    // The join may leave ".." in the path; normalizing folds it away by text alone, without asking
    // the disk.
    return (programFolder / CORVANTISKE_INSTALLED_ROOMS).lexically_normal();
}

// Keeps a path that is set and takes the usual one for an empty path. A relative path is resolved
// against the current folder now, so a later change of folder does not move it.
void settle(std::string& path, const fs::path& usual) {
    path = fs::absolute(path.empty() ? usual : fs::path(path));
}

} // namespace

// Accepts "--name=value" and "--name value", in any order with the one link. The handlers in
// `known` refer to the local `options`, so both stay inside this function until the last argument
// is applied.
Options Options::parse(const std::vector<std::string>& arguments, const std::vector<Extension>& extensions) {
    Options options;
    const auto known = knownOptions(options, extensions);
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (!argument->starts_with('-')) {
            if (!options.link.empty())
                throw std::invalid_argument("more than one link given");
            options.link = *argument;
            continue;
        }
        // Without an equals sign the position is npos, and substr then gives the whole argument as
        // the name.
        const auto equals = argument->find('=');
        const std::string name = argument->substr(0, equals);
        const auto option = std::ranges::find(known, name, &Option::name);
        if (option == known.end())
            throw std::invalid_argument("unknown option " + name);

        const bool takesValue = !option->valueName.empty();
        std::string value;
        if (equals != std::string::npos) {
            if (!takesValue)
                throw std::invalid_argument(name + " takes no value");
            value = argument->substr(equals + 1);
        } else if (takesValue) {
            // The next argument is the value whatever it looks like, even with a leading dash.
            if (++argument == arguments.end())
                throw std::invalid_argument(name + " needs " + option->valueName);
            value = *argument;
        }
        if (!option->apply(value))
            throw std::invalid_argument("'" + value + "' is not a valid " + option->valueName + " for " + name);
    }
    options.fillDefaults();
    return options;
}

// Catches only std::invalid_argument, the player's mistakes; other exceptions go on to the caller.
// When both are given, --help wins over --version.
Options Options::parseOrExit(int argc, char** argv, const std::vector<Extension>& extensions) {
    const std::string program = fs::path(argv[0]).filename();
    try {
        Options options = parse({argv + 1, argv + argc}, extensions);
        if (options.help)
            printUsage(stdout, program, extensions);
        else if (options.version)
            std::printf("%s %s\n", program.c_str(), CORVANTISKE_VERSION);
        else
            return options;
        std::exit(EXIT_SUCCESS);
    } catch (const std::invalid_argument& mistake) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), mistake.what());
        printUsage(stderr, program, extensions);
        std::exit(usageStatus);
    }
}

// The order matters at the end: the deployment file is chosen by the assets folder, which must be
// settled by then. The profile must already be set, as it names the data folder.
void Options::fillDefaults() {
    settle(dataDir, dataHome() / "profiles" / profile);
    settle(accountsFile, dataHome() / "accounts.sqlite");
    settle(assetsDir, findAssets());
    // Asks findAssets again instead of using assetsDir, which --assets may have changed. Assets in
    // /usr/share/corvantiske/assets put the scene at /usr/share/corvantiske/scene/Main.qml.
    settle(sceneFile, fs::path(findAssets()).parent_path() / "scene/Main.qml");
    settle(roomsService, findRoomsService());
    settle(deploymentFile, defaultDeployment(assetsDir, folderOfThisProgram()));
}

std::string Options::defaultDeployment(const std::string& assetsDir, const std::string& programFolder) {
    // A path that ends in a slash has an empty file name, and its parent is the same path without
    // the slash. Otherwise "/usr/share/corvantiske/assets/" would not compare equal to the
    // installed folder.
    const auto withoutSlash = [](fs::path path) {
        path = path.lexically_normal();
        return path.has_filename() ? path : path.parent_path();
    };
    const fs::path prefix = withoutSlash(programFolder).parent_path();
    if (withoutSlash(assetsDir) != installedAssets(prefix))
        return fs::path(assetsDir) / "deployment.json";
    // A program in /usr/bin gets /etc/corvantiske/deployment.json; one in /opt/game/bin gets
    // /opt/game/etc/corvantiske/deployment.json.
    return (prefix == "/usr" ? fs::path("/etc") : prefix / "etc") / "corvantiske/deployment.json";
}

// Writes "--name=value" as one argument, so a value with a leading dash or spaces survives parse.
// Empty values are left out, as most handlers would refuse them. The notify switch is not passed
// on, so the new process is the game and not another notifier.
std::vector<std::string> Options::startArguments() const {
    const std::pair<std::string, std::string> values[] = {{"--profile=", profile},
                                                          {"--data-dir=", dataDir},
                                                          {"--accounts=", accountsFile},
                                                          {"--assets=", assetsDir},
                                                          {"--deployment=", deploymentFile},
                                                          {"--remote-config=", remoteConfig},
                                                          {"--rooms=", roomsUrl},
                                                          {"--locale=", locale},
                                                          {"--notification=", notification.value_or("")}};
    std::vector<std::string> arguments;
    for (const auto& [option, value] : values)
        if (!value.empty())
            arguments.push_back(option + value);
    return arguments;
}

std::vector<Options> Options::profilesToNotify() const {
    const fs::path profiles = fs::absolute(dataHome() / "profiles");
    // A data folder other than the default profile's was chosen on purpose, so these options stand
    // alone.
    if (dataDir != profiles / Options().profile)
        return {*this};
    std::vector<Options> all;
    std::error_code noneYet;
    // When the folder does not exist yet, the error overload gives an empty range, and the result
    // is an empty list. Each copy changes only its profile and data folder, and keeps the shared
    // accounts, assets and deployment.
    for (const fs::directory_entry& folder : fs::directory_iterator(profiles, noneYet)) {
        Options& one = all.emplace_back(*this);
        one.profile = folder.path().filename();
        one.dataDir = folder.path();
    }
    return all;
}
