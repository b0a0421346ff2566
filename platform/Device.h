#pragma once

#include "platform/Service.h"

#include <string>

/// The machine that the game runs on.
class Device : public Service<Device> {
public:
    /// A number that is not known is 0.
    struct Facts {
        std::string appVersion;
        std::string locale;         ///< Language and region, as "pt_PT".
        std::string systemLanguage; ///< Its English name, as "Portuguese" or "ChineseSimplified"; else "Unknown".
        std::string model;
        std::string name;
        std::string runtimeName;
        std::string runtimeVersion;
        std::string platform;
        int processorCount = 0;
        int systemMemoryMb = 0;
        int graphicsDeviceId = 0;
        int graphicsMemoryMb = 0;
        bool rendersWithOpenGlEs2 = false;
    };

    virtual const Facts& facts() const = 0;

    /// True when a network is up or the rooms service is on this machine.
    virtual bool isInternetReachable() const = 0;

    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;

    /// True keeps the screen from going to sleep; false leaves that to the system's setting again.
    virtual void keepScreenAwake(bool awake) = 0;
};
