#include "quiz/ParticleEffectsManager.h"

#include "quiz/GameEvent.h"

void ParticleEffectsManager::awake() {
    listen(GameEvent::GAME_LEFT, &ParticleEffectsManager::onGameLeft);
}

void ParticleEffectsManager::onGameLeft() {
    // Left active, it would play again when the game screen next appears.
    view.bottom_confetti.setActive(false);
}

void ParticleEffectsManager::AnswerButtonConfetti(int index) const {
    if (index >= 0 && index < std::ssize(view.answer_confetti))
        PlayParticle(view.answer_confetti[index]);
}

void ParticleEffectsManager::PlayParticle(const Particles& effect) {
    if (!effect.isPlaying())
        effect.play();
}

void ParticleEffectsManager::Play(const Node& object) {
    object.setActive(false);
    object.setActive(true);
}
