/*
 * Implements Device for a desktop: facts are fixed at construction, the rest is asked when needed.
 */
#pragma once

#include "platform/Device.h"

#include <optional>

namespace desktop {

class DesktopDevice : public Device {
public:
    /// An empty `locale` stands for the machine's.
    DesktopDevice(const std::string& appVersion, const std::string& locale);
    ~DesktopDevice() override;

    const Facts& facts() const override { return known; }
    bool isInternetReachable() const override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
    void keepScreenAwake(bool awake) override;

private:
    Facts known;
    // What the screen saver service gave for the hold on it, needed to release it; empty while
    // none is held.
    std::optional<unsigned> screenSaverCookie;
};

} // namespace desktop
