#pragma once

#include "platform/engine/Component.h"

class AudioManager;
class GameManager;
class IGameManager;
class PlayServiceManager;

/// Starts the three core managers that share its object, and logs their progress.
class Managers : public Component {
public:
    static inline GameManager* Game = nullptr;
    static inline AudioManager* Audio = nullptr;
    static inline PlayServiceManager* playServiceManager = nullptr;

protected:
    void awake() override;
    void onDestroy() override;

private:
    Routine StartupManagers();

    std::vector<IGameManager*> _startSequence;
};
