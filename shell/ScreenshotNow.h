#pragma once

#include "platform/engine/Component.h"

/// Shares the game: the current language's picture with a text for the occasion. The texts leave as they are written,
/// not prepared for our own right-to-left labels, since whoever gets them lays Arabic out by itself.
class ScreenshotNow : public Component {
public:
    void InviteFriend();
    /// Tells of the money just won.
    void CaptureSingle();
    /// Tells of the duel just played.
    void CaptureOnline();

    /// Copies the current language's picture to where other programs can read it. Its path, or empty on failure.
    static std::string copySharePicture();

private:
    void begin(const char* event, std::string text);
    Routine share(const char* event, std::string text);
};
