/*
 * Filters addresses through Url::isWebAddress before launch runs, so open hands launch nothing but
 * web addresses and logs both kinds of failure.
 */
#include "platform/Browser.h"

#include "platform/PlatformLog.h"
#include "platform/Url.h"

bool Browser::open(const std::string& url) {
    if (!Url::isWebAddress(url)) {
        PlatformLog::warning("Not opened, as it is not a web address: " + url);
        return false;
    }
    const bool launched = launch(url);
    if (!launched)
        PlatformLog::warning("No browser could open " + url);
    return launched;
}
