#pragma once

#include "platform/Service.h"

#include <string>

/// Lets the player pass a text, and a picture with it, on to somebody else.
class ShareSheet : public Service<ShareSheet> {
public:
    struct Content {
        std::string file; ///< The path of a picture; empty to share the text alone.
        std::string subject;
        std::string text;
    };

    virtual void share(const Content& content) = 0;
};
