#pragma once

#include "platform/engine/Component.h"

/// Marks the object that the theme belongs to. The look itself is scene/Theme.qml's.
class ThemeManager : public Component {};
