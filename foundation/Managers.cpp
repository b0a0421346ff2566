/*
 * Publishes the managers found on its own node through static pointers, starts them in sequence
 * order, and then polls their status once a frame until all are Started.
 */
#include "foundation/Managers.h"

#include "foundation/AudioManager.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "quiz/GameManager.h"
#include "shell/PlayServiceManager.h"

#include <algorithm>

void Managers::awake() {
    Game = node().component<GameManager>();
    Audio = node().component<AudioManager>();
    playServiceManager = node().component<PlayServiceManager>();
    _startSequence = {Game, Audio, playServiceManager};
    // The startup routine dereferences each entry, so a component that the node lacks has to leave
    // the list before the routine begins.
    std::erase(_startSequence, nullptr);
    startRoutine(StartupManagers());
}

void Managers::onDestroy() {
    Game = nullptr;
    Audio = nullptr;
    playServiceManager = nullptr;
}

Routine Managers::StartupManagers() {
    for (IGameManager* manager : _startSequence)
        manager->Startup();
    co_await NextFrame();

    const auto numModules = std::ssize(_startSequence);
    for (std::ptrdiff_t numReady = 0; numReady < numModules;) {
        // Progress is logged only when the count has risen since the previous frame.
        const auto lastReady = numReady;
        numReady = std::ranges::count(_startSequence, ManagerStatus::Started, &IGameManager::status);
        if (numReady > lastReady)
            PlatformLog::info(Strings::format("Progress: {0}/{1}", numReady, numModules));
        co_await NextFrame();
    }
    PlatformLog::info("All managers started up");
}
