#pragma once

#include "platform/engine/Component.h"

/// Marks a button that shows its own press. It has no behaviour.
class ButtonsClickAnimator : public Component {};
