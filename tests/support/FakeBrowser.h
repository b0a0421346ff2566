/*
 * Notes each URL and reports success, without opening anything.
 */
#pragma once

#include "platform/Browser.h"

#include <vector>

class FakeBrowser : public Browser {
public:
    std::vector<std::string> opened;

private:
    bool launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};
