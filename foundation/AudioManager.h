/*
 * Declares the manager that owns the game's two audio sources, one for effects and one for music.
 * The public play methods are thin names over the private play, which pairs a clip with a
 * vibration. Volumes go to the mixer groups that the sources belong to, not to the sources
 * themselves.
 */
#pragma once

#include "foundation/IGameManager.h"
#include "platform/AudioSource.h"
#include "platform/engine/Component.h"

/// Sound effects with their haptics, and the music. Each effect cuts the one before it.
class AudioManager : public Manager<AudioManager>, public IGameManager {
public:
    ManagerStatus status() const override { return currentStatus; }
    void Startup() override;

    /// From just above 0 to 1.
    void setSoundVolume(float volume);
    void setMusicVolume(float volume);

    void playMusic(bool value);
    /// Stops the effect, not the music.
    void stopPlay();

    void playClick();
    void playClickAnswer();
    void playCorrect();
    void playFail();
    void playTimeOut();
    void playLose();
    void playWin();
    void playBonusMoney();
    void playAchievement();
    void playTick();
    void playTimerTick();
    void playNotify();
    void playPhone();
    void playCoin();
    void playBegin();
    void playRerollCategory();

    // These three do nothing while vibration is switched off in the preferences.
    void playLightVibro();
    void PlayDoubleVibro();
    void PlayTripleVibro();

protected:
    void awake() override;
    void start() override;

private:
    using Haptic = void (AudioManager::*)();

    // The haptic is one of the member functions above and runs before the clip; null plays the
    // clip alone.
    void play(const char* clip, Haptic haptic = nullptr);

    static constexpr Audio::Group sounds_group = Audio::Group::Sounds;
    static constexpr Audio::Group music_group = Audio::Group::Music;

    // Startup moves this to Started; the play methods do not look at it.
    ManagerStatus currentStatus = ManagerStatus::Shutdown;
    AudioSource audioSource{sounds_group, {}, false};
    AudioSource audioSource_music{music_group, "music", true};
};
