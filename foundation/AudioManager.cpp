/*
 * Plays effects through one source and music through another, and adds vibration to the effects.
 * Each effect method ends in play, which fires the haptic, cuts the running effect and starts the
 * new clip. Vibrations of several pulses run as routines, so their pauses do not hold up the
 * caller. Stored volumes are applied in start, after a conversion to decibels.
 */
#include "foundation/AudioManager.h"

#include "foundation/PrefsController.h"
#include "platform/Haptics.h"
#include "platform/PlatformLog.h"

#include <cmath>

namespace {

using enum Haptics::Pulse;

void pulse(Haptics::Pulse strength) {
    Haptics::get().pulse(strength);
}

Routine doublePattern() {
    pulse(Heavy);
    co_await Seconds(0.2);
    pulse(Medium);
}

Routine triplePattern() {
    pulse(Light);
    co_await Seconds(0.1);
    pulse(Light);
    co_await Seconds(0.1);
    pulse(Heavy);
    co_await Seconds(0.2);
    pulse(Heavy);
}

Routine slotMachinePattern() {
    // Ten pulses 0.2 s apart: the last one comes after 1.8 s.
    for (int i = 0; i < 10; ++i) {
        pulse(Light);
        co_await Seconds(0.2);
    }
}

/// A damaged stored volume is silence rather than no number.
float decibels(float volume) {
    // Full volume gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. Zero, a negative value and NaN
    // all fail the comparison and get -80, where the logarithm would give minus infinity or NaN.
    return volume > 0 ? 20 * std::log10(volume) : -80;
}

} // namespace

void AudioManager::awake() {
    Instance = this;
}

void AudioManager::start() {
    setSoundVolume(PrefsController::getSoundVolume());
    setMusicVolume(PrefsController::getMusicVolume());
    // The source is built without a clip, and stopPlay does nothing while it has none.
    audioSource.clip = "correct";
}

void AudioManager::Startup() {
    PlatformLog::info("AudioManager manager starting...");
    currentStatus = ManagerStatus::Started;
}

// Applies the volume without storing it; saving the preference is up to the caller.
void AudioManager::setSoundVolume(float volume) {
    Audio::get().setVolume(sounds_group, decibels(volume));
}

void AudioManager::setMusicVolume(float volume) {
    Audio::get().setVolume(music_group, decibels(volume));
}

void AudioManager::playMusic(bool value) {
    if (value)
        audioSource_music.play();
    else
        audioSource_music.stop();
}

void AudioManager::stopPlay() {
    if (!audioSource.clip.empty())
        audioSource.stop();
}

void AudioManager::play(const char* clip, Haptic haptic) {
    if (haptic)
        (this->*haptic)();
    // One-shots can sound over each other, so the running one is stopped first.
    audioSource.stop();
    audioSource.playOneShot(clip);
}

void AudioManager::playClick() {
    play("click", &AudioManager::playLightVibro);
}

void AudioManager::playClickAnswer() {
    play("click_answer", &AudioManager::playLightVibro);
}

void AudioManager::playCorrect() {
    play("correct", &AudioManager::PlayDoubleVibro);
}

void AudioManager::playFail() {
    play("fail", &AudioManager::PlayDoubleVibro);
}

void AudioManager::playTimeOut() {
    play("time_out", &AudioManager::PlayDoubleVibro);
}

void AudioManager::playLose() {
    play("lose", &AudioManager::PlayTripleVibro);
}

void AudioManager::playWin() {
    // The same clip as playAchievement, told apart by the stronger vibration.
    play("achievement", &AudioManager::PlayTripleVibro);
}

void AudioManager::playBonusMoney() {
    play("bonus_money", &AudioManager::PlayTripleVibro);
}

void AudioManager::playAchievement() {
    play("achievement", &AudioManager::playLightVibro);
}

void AudioManager::playTick() {
    play("tick", &AudioManager::playLightVibro);
}

void AudioManager::playTimerTick() {
    play("time_tick", &AudioManager::playLightVibro);
}

void AudioManager::playNotify() {
    play("notify", &AudioManager::playLightVibro);
}

void AudioManager::playPhone() {
    play("phone", &AudioManager::playLightVibro);
}

void AudioManager::playCoin() {
    play("coin", &AudioManager::playLightVibro);
}

void AudioManager::playBegin() {
    play("begin");
}

// The reel is felt whatever the vibration switch says.
void AudioManager::playRerollCategory() {
    startRoutine(slotMachinePattern());
    // No haptic is passed, since the pattern has been started above.
    play("reroll_category");
}

void AudioManager::playLightVibro() {
    // The preference is read at each call, so a change takes effect from the next pulse or pattern
    // on.
    if (PrefsController::getVibro())
        pulse(Light);
}

void AudioManager::PlayDoubleVibro() {
    if (PrefsController::getVibro())
        startRoutine(doublePattern());
}

void AudioManager::PlayTripleVibro() {
    // Once started, the pattern runs to its end by itself, even if another effect cuts the sound.
    if (PrefsController::getVibro())
        startRoutine(triplePattern());
}
