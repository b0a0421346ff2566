/*
 * Checks sounds and haptics, the start-up log, the online toasts and the frame pacing of a running
 * game. The tests call the managers through their Instance and read the effect from what the fakes
 * recorded or the scene shows. Time is simulated, and the pacing test puts its own clock under the
 * game to measure single frames.
 */
#include "foundation/AudioManager.h"
#include "foundation/FrameRateManager.h"
#include "foundation/Log.h"
#include "foundation/PrefsController.h"
#include "foundation/Toast.h"
#include "platform/engine/Time.h"
#include "quiz/Parser.h"
#include "tests/support/FakeHaptics.h"
#include "tests/support/Game.h"

namespace {

using enum Haptics::Pulse;
using Pulses = std::vector<Haptics::Pulse>;

TEST(Sounds, ComeWithTheirHapticWhileVibrationIsOn) {
    FakeHaptics haptics;
    Game game;
    Scene::get().node("menu").setActive(false); // Its speech bubble ticks.
    // Plays one sound and returns its pulses. Both records are cleared first so that they hold
    // this call alone, and the wait lets pulses that follow one another arrive.
    const auto feel = [&](void (AudioManager::*play)()) {
        haptics.pulses.clear();
        game.audio.effects.clear();
        (AudioManager::Instance->*play)();
        game.wait(2.5);
        return haptics.pulses;
    };

    EXPECT_EQ(feel(&AudioManager::playClick), Pulses{Light});
    EXPECT_EQ(feel(&AudioManager::playBegin), Pulses{});
    EXPECT_EQ(feel(&AudioManager::playWin), (Pulses{Light, Light, Heavy, Heavy}));
    EXPECT_EQ(feel(&AudioManager::playCorrect), (Pulses{Heavy, Medium}));

    PrefsController::setVibro(0);
    // The ten pulses of the reroll come even with vibration off, unlike those of playCorrect. The
    // round brackets matter: they build ten copies of Light.
    EXPECT_EQ(feel(&AudioManager::playRerollCategory), Pulses(10, Light));
    EXPECT_EQ(feel(&AudioManager::playCorrect), Pulses{});
    // Turning vibration off silences the pulse, not the sound.
    EXPECT_EQ(game.audio.effects.at(0), "correct");
}

TEST(Sounds, StopWithoutTheMusic) {
    Game game;
    AudioManager::Instance->playMusic(true);
    AudioManager::Instance->playCoin();
    AudioManager::Instance->stopPlay();
    EXPECT_EQ(game.audio.playing[Audio::Group::Sounds], "");
    EXPECT_EQ(game.audio.playing[Audio::Group::Music], "music");
}

TEST(StartUp, LogsItsProgressButNoDebugLines) {
    Game game;
    Log::W("hidden");
    // The switch counts at the moment of the call: the line logged before it stays out, the one
    // after it appears.
    Parser::Instance->isQATest = true;
    Log::D("shown");

    EXPECT_EQ(game.log.count("Progress: "), 1);
    EXPECT_TRUE(game.log.contains("Progress: 3/3"));
    EXPECT_EQ(game.log.count("All managers started up"), 1);
    EXPECT_FALSE(game.log.contains("hidden"));
    EXPECT_TRUE(game.log.contains("shown"));
}

TEST(OnlineToasts, NameEveryCauseUnlessThereIsNoNetworkAtAll) {
    Game game({.deployment = {{"sign_in", "prompt"}}});
    const auto toasts = [&] {
        Toast::Instance->ToastOnlineDisconect();
        std::vector<std::string> shown;
        // The toasts come one after another. Each turn reads the one on screen and waits 2.2
        // seconds for the next, until none is shown.
        for (game.wait(1); game.isShown("toast"); game.wait(2.2))
            shown.push_back(game.text("toast.text"));
        return shown;
    };

    EXPECT_EQ(toasts(), (std::vector<std::string>{"Game servers unavailable. Try restart game.",
                                                  "Google Play Authentication failed! Try restart game."}));
    // Without a network a single toast replaces the two separate causes.
    game.device.online = false;
    EXPECT_EQ(toasts(), std::vector<std::string>{"Disconnected from the Server. Check your internet connection!"});
}

/// Moves when the test says that a frame took time, and when it is waited on.
struct PacedClock : Clock {
    double now() const override { return time; }
    // Time stands still during a sleep and just its length is noted. The frame's end is reached by
    // spinUntil, which makes the measured lengths exact.
    void sleep(int milliseconds) override { slept = milliseconds; }
    void spinUntil(double until) override { time = std::max(time, until); }

    double time = 1000;
    int slept = 0;
};

TEST(FramePacing, SleepsThenSpinsAndPlansAfreshAfterAPause) {
    Game game;
    PacedClock clock;
    // Pretends that the work of a frame took the given seconds and returns the length of the whole
    // frame, waiting included.
    const auto frameOf = [&](double work) {
        const double start = clock.time;
        clock.time += work;
        clock.slept = 0;
        game.frame();
        return clock.time - start;
    };
    game.pause();
    // Ten minutes pass during the pause. A plan carried over from before would make the next
    // frames hurry to catch up.
    clock.time += 600;
    game.resume();
    frameOf(0);

    EXPECT_NEAR(frameOf(0.005), 1 / 60.0, 1e-6);
    // After 5 ms of work about 11.7 of the 16.7 ms are left, enough for a sleep; after 8 ms the
    // remaining 8.7 are passed by spinning alone.
    EXPECT_EQ(clock.slept, 1);
    EXPECT_NEAR(frameOf(0.008), 1 / 60.0, 1e-6);
    EXPECT_EQ(clock.slept, 0);

    // The frames after a late one make up for it.
    const double lateAndNext = frameOf(0.04) + frameOf(0) + frameOf(0);
    // Three frames have 50 ms: the late one takes 40 and the other two share the remaining 10.
    EXPECT_NEAR(lateAndNext, 3 / 60.0, 1e-6);

    FrameRateManager::Instance->SetFrameRate(45);
    EXPECT_NEAR(frameOf(0), 1 / 45.0, 1e-6);
}

} // namespace
