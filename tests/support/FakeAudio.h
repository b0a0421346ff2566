#pragma once

#include "platform/Audio.h"

#include <map>
#include <vector>

class FakeAudio : public Audio {
public:
    /// Every effect so far, oldest first.
    std::vector<std::string> effects;
    /// The clip that each group started last; empty once it is stopped.
    std::map<Group, std::string> playing;
    std::map<Group, float> decibels;
    bool paused = false;

    void setVolume(Group group, float volume) override { decibels[group] = volume; }
    void play(Group group, const std::string& clip, bool) override {
        playing[group] = clip;
        if (group == Group::Sounds)
            effects.push_back(clip);
    }
    void stop(Group group) override { playing[group].clear(); }
    void setPaused(bool pause) override { paused = pause; }
};
