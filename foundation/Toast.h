#pragma once

#include "platform/engine/Component.h"

/// Short messages over the screen.
class Toast : public Manager<Toast> {
public:
    void ShowAndroidToastMessage(const std::string& message);
    /// Explains why an online action failed.
    void ToastOnlineDisconect();

protected:
    void awake() override;
};
