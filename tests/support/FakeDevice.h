/*
 * Holds the facts about the machine, its connection and its clipboard in public fields, which
 * tests set and read directly.
 */
#pragma once

#include "platform/Device.h"

/// A capable, English-speaking machine that is online, until the test says otherwise.
class FakeDevice : public Device {
public:
    // `facts` returns a reference to this, so a change shows at the next read. What the game reads
    // at its start has to be changed before that.
    Facts known{.appVersion = "1.0.0",
                .locale = "en_US",
                .systemLanguage = "English",
                .model = "Test model",
                .name = "Test machine",
                .runtimeName = "Qt",
                .runtimeVersion = "6",
                .platform = "Linux",
                .processorCount = 8,
                .systemMemoryMb = 8192};
    bool online = true;
    bool screenKeptAwake = false;
    // Serves both ways: the game's copies land here, and text put here by a test is what the game
    // would paste.
    std::string clipboardText;

    const Facts& facts() const override { return known; }
    bool isInternetReachable() const override { return online; }
    std::string clipboard() const override { return clipboardText; }
    void setClipboard(const std::string& text) override { clipboardText = text; }
    void keepScreenAwake(bool awake) override { screenKeptAwake = awake; }
};
