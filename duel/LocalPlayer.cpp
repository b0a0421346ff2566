/*
 * Picks the signed-in user's name, or "Player" when nobody is signed in.
 */
#include "duel/LocalPlayer.h"

#include "shell/PlayServiceManager.h"

std::string LocalPlayer::nickname() {
    const PlayServiceManager& services = *PlayServiceManager::Instance;
    return services.IsAuthenticated() ? services.GetUserName() : "Player";
}
