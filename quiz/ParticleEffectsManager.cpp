/*
 * Plays the confetti of the game screen: a burst on one of four answer buttons, or the bottom
 * effect, which restarts when its object is switched off and on.
 */
#include "quiz/ParticleEffectsManager.h"

#include "quiz/GameEvent.h"

#include <array>

void ParticleEffectsManager::awake() {
    listen(GameEvent::GAME_LEFT, &ParticleEffectsManager::onGameLeft);
}

void ParticleEffectsManager::onGameLeft() {
    // Left active, it would play again when the game screen next appears.
    view.bottom_confetti.setActive(false);
}

void ParticleEffectsManager::AnswerButtonConfetti(int index) const {
    const std::array bursts{view.answer_a_confetti, view.answer_b_confetti, view.answer_c_confetti,
                            view.answer_d_confetti};
    if (index >= 0 && index < std::ssize(bursts))
        PlayParticle(bursts[index]);
}

void ParticleEffectsManager::PlayParticle(const Particles& effect) {
    if (!effect.isPlaying())
        effect.play();
}

void ParticleEffectsManager::Play(const Node& object) {
    // Activating an object that is already active would change nothing, so it is switched off
    // first.
    object.setActive(false);
    object.setActive(true);
}
