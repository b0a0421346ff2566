/*
 * Lets the desktop choose the program that opens a Browser address.
 */
#pragma once

#include "platform/Browser.h"

namespace desktop {

class DesktopBrowser : public Browser {
    bool launch(const std::string& url) override;
};

} // namespace desktop
