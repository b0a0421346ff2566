#pragma once

#include "platform/Audio.h"

/// The player of one mixer group.
struct AudioSource {
    Audio::Group group = Audio::Group::Sounds;
    std::string clip;
    bool loop = false;

    /// Plays the source's own clip from its start.
    void play() const {
        stop();
        Audio::get().play(group, clip, loop);
    }
    /// Plays another clip once, leaving the source's own assigned.
    void playOneShot(const std::string& other) const { Audio::get().play(group, other, false); }
    void stop() const { Audio::get().stop(group); }
};
