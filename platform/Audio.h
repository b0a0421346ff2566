#pragma once

#include "platform/Service.h"

#include <string>

/// The mixer. The clip "x" is the packaged file sounds/x.ogg; a missing one is logged once and stays silent.
class Audio : public Service<Audio> {
public:
    enum class Group { Sounds, Music };

    /// 0 is full volume; -80 and below, minus infinity included, is silence.
    virtual void setVolume(Group group, float decibels) = 0;
    /// Effects sound over one another; a music clip replaces the one before it.
    virtual void play(Group group, const std::string& clip, bool loop) = 0;
    virtual void stop(Group group) = 0;
    /// Holds everything while the app is paused.
    virtual void setPaused(bool paused) = 0;
};
