#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// The confetti of the game screen.
class ParticleEffectsManager : public Manager<ParticleEffectsManager> {
public:
    struct View {
        /// Holds an effect that plays whenever the object is activated.
        Node bottom_confetti;
        Particles answer_a_confetti, answer_b_confetti, answer_c_confetti, answer_d_confetti;
    };

    explicit ParticleEffectsManager(View view) : view(std::move(view)) {}

    void AnswerButtonConfetti(int index) const;
    void BottomConfetti() const { Play(view.bottom_confetti); }

    /// Leaves a running burst alone.
    static void PlayParticle(const Particles& effect);
    /// Starts the object's effect from its beginning, even while it runs.
    static void Play(const Node& object);

private:
    void awake() override;
    void start() override { Instance = this; }
    void onGameLeft();

    View view;
};
