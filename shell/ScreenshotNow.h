#pragma once

#include "platform/engine/Component.h"

/// Shares the game: the current language's picture with a text for the occasion.
class ScreenshotNow : public Component {
public:
    void InviteFriend();
    /// Tells of the money just won.
    void CaptureSingle();
    /// Tells of the duel just played.
    void CaptureOnline();

private:
    void begin(std::string event, std::function<std::string()> text);
    Routine share(std::string event, std::function<std::string()> text);
};
