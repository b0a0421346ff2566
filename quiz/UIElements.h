#pragma once

#include "platform/Widgets.h"

/// What the answer round drives on the game screen besides the answers.
struct UIElements {
    Button saveButton;
    Button moneyTreeButton;
    Animator flashBackground;
    Animator backgroundLight;
    Image backgroundAtmoLight;
    Image moneyShine;
};
