#pragma once

#include "platform/engine/Component.h"

/// Marks the animation of the win dialog, which needs no code to play.
class OnlineGameWonAnimator : public Component {};
