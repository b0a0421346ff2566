/*
 * Plays a timed clip on the scene's "advert" node and reports the outcome through callbacks posted
 * to the main thread. loadRewarded hands out a Clip or an error, and show runs a tween that draws
 * the countdown. The end of the tween and the close button both go through close, but only the
 * former posts the reward. The close button reaches the clip through a weak pointer, so it does
 * not keep alive a clip that its owner has dropped.
 */
#include "platform/local/HouseAdverts.h"

#include "platform/Consent.h"
#include "platform/MainThread.h"
#include "platform/Scene.h"
#include "platform/engine/Tween.h"

#include <cmath>

namespace local {

class HouseAdverts::Clip : public RewardedAd, public std::enable_shared_from_this<Clip> {
public:
    bool canShow() const override { return !spent; }

    void show(std::function<void()> onReward) override {
        // The exchange marks the clip as spent and tells whether it already was, so a second show
        // only reports a failure and leaves a running playback alone.
        if (std::exchange(spent, true)) {
            MainThread::post([self = shared_from_this()] {
                if (const auto failed = self->onFailed)
                    failed("the clip has been shown already");
            });
            return;
        }
        screen = Scene::get().node("advert");
        screen.setActive(true);
        draw(0);
        // The completion callback owns a shared pointer to the clip, which keeps it alive during
        // playback although the update callback holds a bare `this`.
        playback = Tweens::value(screen, 0, seconds, seconds, [this](float elapsed) { draw(elapsed); })
                       .ease(Ease::Linear)
                       .onComplete([self = shared_from_this(), onReward = std::move(onReward)] {
                           // Closing comes first, so onClosed is posted ahead of the reward.
                           self->close();
                           MainThread::post(onReward);
                       });
    }

    // Takes the clip off the screen without posting onClosed, and leaves it spent so that canShow
    // is false from then on.
    void destroy() override {
        spent = true;
        leaveScreen();
    }

    void close() {
        // An empty `screen` means that the clip is not playing, so a second close, or one after
        // destroy, posts nothing.
        if (!screen)
            return;
        leaveScreen();
        MainThread::post([self = shared_from_this()] {
            // A copy, because the listener may take itself off.
            if (const auto closed = self->onClosed)
                closed();
        });
    }

private:
    static constexpr float seconds = 5;

    void draw(float elapsed) const {
        screen.setLook("progress", elapsed / seconds);
        // Rounding up keeps 0 for the very end: at 0.1 seconds elapsed the label shows 5, at 4.9
        // it shows 1.
        screen.child<Text>("seconds").setText(std::to_string(static_cast<int>(std::ceil(seconds - elapsed))));
    }

    void leaveScreen() {
        if (const Node shown = std::exchange(screen, {}))
            shown.setActive(false);
        playback.kill();
    }

    Node screen;
    Tween playback;
    bool spent = false;
};

void HouseAdverts::initialize(std::function<void()> onComplete) {
    Scene::get().button("advert.close").onClick([this] {
        if (const auto clip = latest.lock())
            clip->close();
    });
    MainThread::post(std::move(onComplete));
}

// A refusal reaches the callback too, as a null clip with a reason, and `latest` keeps its earlier
// clip. Only the status Required refuses; Unknown does not.
void HouseAdverts::loadRewarded(const std::string& unitId, LoadCallback onLoaded) {
    std::shared_ptr<Clip> clip;
    std::optional<std::string> error;
    if (unitId.empty())
        error = "the deployment names no rewarded unit";
    else if (Consent::get().status() == Consent::Status::Required)
        error = "the player has not agreed to adverts";
    else
        latest = clip = std::make_shared<Clip>();
    MainThread::post([clip, error, onLoaded = std::move(onLoaded)] { onLoaded(clip, error); });
}

} // namespace local
