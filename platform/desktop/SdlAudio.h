#pragma once

#include "platform/Audio.h"

#include <functional>
#include <memory>

class QThreadPool;

namespace desktop {

/// Opening the device and decoding clips happen on a thread of their own, so no frame waits for them. Without a
/// device the game is silent.
class SdlAudio : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    void setVolume(Group group, float decibels) override;
    void play(Group group, const std::string& clip, bool loop) override;
    void stop(Group group) override;
    void setPaused(bool paused) override;

    /// Waits for the commands so far to be carried out.
    bool isPlaying(Group group);

private:
    class Mixer;

    void enqueue(std::function<void(Mixer&)> command);

    std::unique_ptr<Mixer> mixer; ///< Touched only by the worker.
    std::unique_ptr<QThreadPool> worker;
};

} // namespace desktop
