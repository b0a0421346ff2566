#pragma once

enum class ONLINE_GAME_STATE {
    EmptyState,
    /// An opponent, player or bot, is in the duel.
    GameStarted,
    GameOver,
    GameDisconected,
    /// The other player left the room.
    LeftRoom,
    Seaching,
    /// A pause or a lost connection ended the search.
    AppLostFocus,
};
