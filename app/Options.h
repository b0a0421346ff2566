#pragma once

#include "platform/Launch.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// What the command line asks for.
struct Options {
    /// An option that another program adds to the game's.
    struct Extension {
        std::string name;      ///< "--seed"
        std::string valueName; ///< "N"; empty for a switch.
        std::string help;
        /// Takes the value; false when it makes no sense.
        std::function<bool(const std::string&)> apply;
    };

    std::string link;
    std::string profile = "default";
    std::string dataDir;
    std::string accountsFile;
    std::string assetsDir;
    std::string sceneFile;    ///< Part of the program: it stays where it is whatever --assets says.
    std::string roomsService; ///< Part of the program too: what a duel on this machine starts when nobody listens.
    std::string deploymentFile;
    std::string remoteConfig; ///< A file or an address; empty leaves the choice to the deployment.
    std::string roomsUrl;     ///< Empty leaves the choice to the deployment.
    std::string locale;       ///< Empty for the machine's.
    std::optional<std::string> notification;
    std::map<std::string, std::string> extras;
    bool notify = false;
    bool help = false;
    bool version = false;

    /// Reads the arguments after the program's name and fills in the defaults. Throws std::invalid_argument.
    static Options parse(const std::vector<std::string>& arguments, const std::vector<Extension>& extensions = {});
    /// For `main`: answers --help and --version and exits with 0, or prints the usage and exits with 2 on a bad option.
    static Options parseOrExit(int argc, char** argv, const std::vector<Extension>& extensions = {});

    /// Gives every folder and file that is still empty its usual place.
    void fillDefaults();
    /// The deployment file that goes with these assets: for those installed beside a program in `programFolder`, the
    /// site's own in /etc (in PREFIX/etc for a prefix other than /usr); for any others, the one among them.
    static std::string defaultDeployment(const std::string& assetsDir, const std::string& programFolder);

    Launch::Intent intent() const { return {link, notification, extras}; }
    /// The arguments that start the game on the same profile, files and notification.
    std::vector<std::string> startArguments() const;
    /// These options for each of the user's profiles; only themselves when they name a profile or a data folder.
    std::vector<Options> profilesToNotify() const;
};
