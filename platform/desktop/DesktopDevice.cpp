/*
 * Collects the facts about a Linux machine once, in the constructor, from the environment, kernel
 * files and Qt, and asks the system anew at each call for network and clipboard. A kernel file
 * that cannot be read leaves a substitute or zero and does not stop the start. The screen saver's
 * cookie links the calls of keepScreenAwake(), and the destructor gives back a hold that is still
 * open.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/Deployment.h"
#include "platform/Strings.h"
#include "platform/Url.h"
#include "platform/desktop/Disk.h"
#include "platform/desktop/QtText.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusReply>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QThread>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unistd.h>

namespace desktop {
namespace {

// The call blocks its thread, so this is the longest that a silent service can hold up the game
// for each request.
constexpr int screenSaverTimeoutMs = 200;

std::string machineLocale() {
    // In order of precedence, as POSIX has it; a variable that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "C";
}

/// "pt_PT" from "pt-PT", "pt_PT.UTF-8" or "pt_PT@euro". A missing region becomes the language's usual one.
icu::Locale normalised(const std::string& name) {
    const std::string bare = name.substr(0, name.find_first_of(".@"));
    // "C" and "POSIX" name no language, so they become US English; "C.UTF-8" does too, having lost
    // its suffix above.
    icu::Locale locale(bare == "C" || bare == "POSIX" ? "en_US" : bare.c_str());
    UErrorCode status = U_ZERO_ERROR;
    // Fills in the script as well as the region: "pt" becomes pt_Latn_BR and "zh_TW" becomes
    // zh_Hant_TW. languageName() relies on that script.
    locale.addLikelySubtags(status);
    return locale;
}

std::string languageName(const icu::Locale& locale) {
    // ICU has no three-letter code for a language that it does not know.
    if (*locale.getISO3Language() == '\0')
        return "Unknown";
    // The display name would be "Chinese" for both, so the script decides: zh_TW gives
    // ChineseTraditional, zh_CN ChineseSimplified.
    if (std::string_view(locale.getLanguage()) == "zh")
        return std::string_view(locale.getScript()) == "Hant" ? "ChineseTraditional" : "ChineseSimplified";
    icu::UnicodeString display;
    std::string name;
    return locale.getDisplayLanguage(icu::Locale::getEnglish(), display).toUTF8String(name);
}

// The kernel ends such files with a newline, hence the trim. A missing file gives an empty string.
std::string kernelFact(const std::string& path) {
    return Strings::trim(Disk::read(path).value_or(""));
}

// Loopback runs without any network, and an interface without an address carries no traffic, so
// neither counts.
bool isUp(const QNetworkInterface& network) {
    const auto flags = network.flags();
    return flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack) &&
           !network.addressEntries().isEmpty();
}

QDBusMessage askScreenSaver(const char* method, const QVariantList& arguments) {
    auto call = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                               "org.freedesktop.ScreenSaver", method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, screenSaverTimeoutMs);
}

} // namespace

DesktopDevice::DesktopDevice(const std::string& appVersion, const std::string& locale) {
    const icu::Locale chosen = normalised(locale.empty() ? machineLocale() : locale);
    const std::string model = kernelFact("/sys/class/dmi/id/product_name");
    const std::string graphics = "/sys/class/drm/card0/device/";
    // Memory is pages times page size, shifted from bytes to mebibytes: 4194304 pages of 4096
    // bytes give 16384. The device id is hexadecimal text, whose "0x" base 16 accepts; without the
    // file it is 0.
    known = {
        .appVersion = appVersion,
        .locale = std::string(chosen.getLanguage()) + '_' + chosen.getCountry(),
        .systemLanguage = languageName(chosen),
        .model = model.empty() ? QSysInfo::currentCpuArchitecture().toStdString() : model,
        .name = QSysInfo::machineHostName().toStdString(),
        .runtimeName = "Qt",
        .runtimeVersion = qVersion(),
        .platform = "Linux",
        .processorCount = QThread::idealThreadCount(),
        .systemMemoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
        .graphicsDeviceId = toQString(kernelFact(graphics + "device")).toInt(nullptr, 16),
        .graphicsMemoryMb =
            static_cast<int>(Strings::parseLong(kernelFact(graphics + "mem_info_vram_total")).value_or(0) >> 20),
    };
}

DesktopDevice::~DesktopDevice() {
    DesktopDevice::keepScreenAwake(false);
}

bool DesktopDevice::isInternetReachable() const {
    // No server is asked: one running interface is enough, and a rooms service on this machine
    // needs none.
    return Url::isLoopback(Deployment::get().text("rooms.url")) ||
           std::ranges::any_of(QNetworkInterface::allInterfaces(), isUp);
}

std::string DesktopDevice::clipboard() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void DesktopDevice::setClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQString(text));
}

void DesktopDevice::keepScreenAwake(bool awake) {
    // The cookie check keeps a repeated call from taking a second hold, which a single UnInhibit
    // would not release. The offscreen platform has no screen to keep awake.
    if (awake && !screenSaverCookie && QGuiApplication::platformName() != "offscreen") {
        const QDBusReply<unsigned> reply = askScreenSaver("Inhibit", {"Corvantiske", "A duel is on"});
        // A failed request leaves the cookie empty, so the next call tries again.
        if (reply.isValid())
            screenSaverCookie = reply.value();
    } else if (!awake && screenSaverCookie) {
        askScreenSaver("UnInhibit", {*screenSaverCookie});
        screenSaverCookie.reset();
    }
}

} // namespace desktop
