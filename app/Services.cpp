/*
 * Checks the folders the game depends on, then builds its services one by one from the options and
 * the deployment settings. The order of the calls carries meaning: the deployment comes first
 * because later lines read it, and what is provided last is destroyed first. A bad deployment file
 * is logged and replaced by an empty object, while missing assets stop the start with an
 * exception.
 */
#include "app/Services.h"

#include "app/Options.h"
#include "platform/Deployment.h"
#include "platform/PlatformLog.h"
#include "platform/Url.h"
#include "platform/desktop/DesktopBrowser.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/Disk.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/HttpClient.h"
#include "platform/desktop/NoHaptics.h"
#include "platform/desktop/QtMemory.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SqliteStore.h"
#include "platform/desktop/SystemCalendar.h"
#include "platform/desktop/WebForms.h"
#include "platform/desktop/WebSocketRooms.h"
#include "platform/local/Accounts.h"
#include "platform/local/FileAnalytics.h"
#include "platform/local/HouseAdverts.h"
#include "platform/local/JsonRemoteConfig.h"
#include "platform/local/LocalGameServices.h"
#include "platform/local/LocalSavedGames.h"
#include "platform/local/NoPushMessaging.h"
#include "platform/local/NoStoreReview.h"
#include "platform/local/StoredConsent.h"

#include <filesystem>

namespace {

/// Without a usable file the game runs all the same, less what needs an address.
Json readDeployment(const std::string& path) {
    // The wording for a file that cannot be read. The parser gets the string too, to put its own
    // reason there.
    std::string error = "not a readable JSON object";
    if (const auto text = desktop::Disk::read(path))
        if (auto settings = Json::parse(*text, &error); settings && settings->isObject())
            return std::move(*settings);
    PlatformLog::error("The deployment file " + path + " is " + error);
    return Json::object();
}

// The option wins, then the deployment, then the file among the assets. Needs Deployment and Files
// to be served already.
std::string remoteConfigSource(const Options& options) {
    if (!options.remoteConfig.empty())
        return options.remoteConfig;
    const std::string& deployed = Deployment::get().text("remote_config");
    if (deployed.empty())
        return Files::get().assetPath("remote-config.json");
    if (Url::isWebAddress(deployed))
        return deployed;
    // A relative name is taken from the deployment file's folder: "remote.json" beside
    // /etc/corvantiske/deployment.json becomes /etc/corvantiske/remote.json. An absolute path
    // replaces the folder.
    return std::filesystem::path(options.deploymentFile).parent_path() / deployed;
}

} // namespace

Services::Services(const Options& options) {
    // Both checks come before the first service, so a start that fails here has nothing to undo.
    if (!std::filesystem::is_directory(options.assetsDir))
        throw std::runtime_error("Cannot find the game's assets in " + options.assetsDir);
    desktop::Disk::requireWritableFolder(options.dataDir);

    provide<Deployment>(readDeployment(options.deploymentFile));
    // An address from the command line also empties the regions, so that the deployment's own do
    // not stand beside it. It must happen before the rooms service is provided.
    if (!options.roomsUrl.empty()) {
        Deployment::get().set("rooms.url", options.roomsUrl);
        Deployment::get().set("rooms.regions", Json::object());
    }

    provide<desktop::SystemCalendar>();
    provide<desktop::DiskFiles>(options.assetsDir, options.dataDir);
    provide<desktop::SqliteStore>(options.dataDir + "/store.sqlite");
    provide<desktop::DesktopDevice>(CORVANTISKE_VERSION, options.locale);
    provide<desktop::SdlAudio>();
    provide<desktop::NoHaptics>();
    provide<desktop::QtMemory>();
    provide<desktop::HttpClient>();
    provide<desktop::DesktopBrowser>();
    provide<desktop::WebForms>();
    provide<desktop::WebSocketRooms>(desktop::WebSocketRooms::Settings{.serviceProgram = options.roomsService});
    // Its argument is worked out before provide looks whether anybody serves already, so
    // remoteConfigSource runs in either case. It may ask for an asset path, hence its place after
    // DiskFiles.
    provide<local::JsonRemoteConfig>(remoteConfigSource(options));
    provide<local::FileAnalytics>();
    provide<local::StoredConsent>(Deployment::get().value("adverts.ask_consent").asBool());
    provide<local::HouseAdverts>();
    provide<local::NoPushMessaging>();
    provide<local::NoStoreReview>();
    provide<Launch>(options.intent());
    provide<local::Accounts>(options.accountsFile);
    // True for any text other than "prompt", an empty one included.
    provide<local::LocalGameServices>(options.profile, Deployment::get().text("sign_in") != "prompt");
    provide<local::LocalSavedGames>();
    provide<desktop::DesktopNotifications>(options.dataDir, options.assetsDir,
                                           Deployment::get().value("notifications.ask_permission").asBool(true));
}
