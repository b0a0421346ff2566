/*
 * Plays effects and music through SDL_mixer on one worker thread. The public methods wrap their
 * work in a command for enqueue, and the worker carries the commands out in order, making the
 * Mixer for the first of them. As only that thread touches the Mixer, it needs no lock. Callers do
 * not wait, except in isPlaying and the destructor.
 */
#include "platform/desktop/SdlAudio.h"

#include "platform/Files.h"
#include "platform/PlatformLog.h"

#include <QThreadPool>
#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <map>

namespace desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int everyChannel = -1;

// Maps decibels to SDL's range of 0 to 128: -20 gives 128 * 0.1 = 12.8, rounded to 13, and
// anything above 0 counts as 0 and gives 128. The negated test sends NaN to silence as well.
int mixerVolume(float decibels) {
    if (!(decibels > -80))
        return 0;
    return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::pow(10.f, std::min(decibels, 0.f) / 20)));
}

/// Each file is tried once; one that failed stays null.
template <class Clip, void (*release)(Clip*)>
class ClipCache {
public:
    // The cache keeps ownership, and a clip lasts until clear, so it can go on playing after the
    // call that fetched it.
    Clip* get(const std::string& path, Clip* (*load)(const char*)) {
        const auto [entry, isNew] = clips.try_emplace(path, nullptr, release);
        if (isNew) {
            entry->second.reset(load(path.c_str()));
            if (!entry->second)
                PlatformLog::warning("Cannot play " + path + ": " + SDL_GetError());
        }
        return entry->second.get();
    }

    void clear() { clips.clear(); }

private:
    std::map<std::string, std::unique_ptr<Clip, void (*)(Clip*)>> clips;
};

} // namespace

class SdlAudio::Mixer {
public:
    Mixer() {
        // SDL would otherwise swallow SIGINT and SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Both hints have to be set before the device is opened, which is when SDL reads them.
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Corvantiske");
        isOpen = Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) == 0;
        if (!isOpen)
            PlatformLog::info(std::string("No sound device, so the game is silent: ") + SDL_GetError());
    }

    ~Mixer() {
        // Clips must be freed while the mixer is still open. Left to the members' own destructors,
        // they would go only after SDL_Quit.
        effects.clear();
        tunes.clear();
        if (isOpen)
            Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    void playEffect(const std::string& path, bool loop) {
        // An effect asked for during a pause is dropped. Mix_Pause holds only channels that are
        // already playing, so a new one would be heard. The last argument counts repeats: 0 plays
        // once, -1 without end.
        if (Mix_Chunk* effect = effects.get(path, Mix_LoadWAV); effect && !paused)
            Mix_PlayChannel(everyChannel, effect, loop ? -1 : 0);
    }

    void playMusic(const std::string& path, bool loop) {
        // Unlike the count for effects, this one counts plays, so once is 1.
        if (Mix_Music* tune = tunes.get(path, Mix_LoadMUS))
            Mix_PlayMusic(tune, loop ? -1 : 1);
        // A new tune starts running even in a pause, so it is held at once, and setPaused(false)
        // lets it go on.
        if (paused)
            Mix_PauseMusic();
    }

    void setPaused(bool pause) {
        paused = pause;
        if (paused) {
            Mix_Pause(everyChannel);
            Mix_PauseMusic();
        } else {
            Mix_Resume(everyChannel);
            Mix_ResumeMusic();
        }
    }

    bool isOpen = false;

private:
    bool paused = false;
    ClipCache<Mix_Chunk, Mix_FreeChunk> effects;
    ClipCache<Mix_Music, Mix_FreeMusic> tunes;
};

SdlAudio::SdlAudio() : worker(std::make_unique<QThreadPool>()) {
    // One thread keeps the commands in order, and the expiry of -1 keeps it alive when idle, so
    // the SDL calls all come from the same thread.
    worker->setMaxThreadCount(1);
    worker->setExpiryTimeout(-1);
}

SdlAudio::~SdlAudio() {
    // Commands that have not begun are dropped. The Mixer is destroyed on the thread that made it,
    // and the wait keeps this object alive until that is done.
    worker->clear();
    worker->start([this] { mixer.reset(); });
    worker->waitForDone();
}

void SdlAudio::enqueue(std::function<void(Mixer&)> command) {
    worker->start([this, command = std::move(command)] {
        // A Mixer whose device did not open is kept, so opening is tried only once and later
        // commands are skipped.
        if (!mixer)
            mixer = std::make_unique<Mixer>();
        if (mixer->isOpen)
            command(*mixer);
    });
}

void SdlAudio::setVolume(Group group, float decibels) {
    enqueue([group, volume = mixerVolume(decibels)](Mixer&) {
        group == Group::Music ? Mix_VolumeMusic(volume) : Mix_Volume(everyChannel, volume);
    });
}

void SdlAudio::play(Group group, const std::string& clip, bool loop) {
    // The path is worked out on the caller's thread, so the worker does not use Files.
    enqueue([group, loop, path = Files::get().assetPath("sounds/" + clip + ".ogg")](Mixer& open) {
        group == Group::Music ? open.playMusic(path, loop) : open.playEffect(path, loop);
    });
}

void SdlAudio::stop(Group group) {
    enqueue([group](Mixer&) { group == Group::Music ? Mix_HaltMusic() : Mix_HaltChannel(everyChannel); });
}

void SdlAudio::setPaused(bool paused) {
    enqueue([paused](Mixer& open) { open.setPaused(paused); });
}

bool SdlAudio::isPlaying(Group group) {
    bool playing = false;
    // The command writes to a local variable by reference, which holds only because the wait below
    // outlasts it. Without a device it is skipped, and the result stays false.
    enqueue([&](Mixer&) { playing = (group == Group::Music ? Mix_PlayingMusic() : Mix_Playing(everyChannel)) > 0; });
    worker->waitForDone();
    return playing;
}

} // namespace desktop
