#pragma once

#include "platform/Service.h"

#include <string>

/// The player's web browser.
class Browser : public Service<Browser> {
public:
    /// Opens an http or https address. Any other, like a failure, is logged and gives false.
    bool open(const std::string& url);

protected:
    virtual bool launch(const std::string& url) = 0;
};
