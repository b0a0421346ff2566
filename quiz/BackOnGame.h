#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// The back key stands in for the walk-away button while a question waits for its answer.
class BackOnGame : public Manager<BackOnGame> {
public:
    struct View {
        Button saveButton;
    };

    explicit BackOnGame(View view) : view(std::move(view)) {}

    void Interactable(bool value) { interactable = value; }

private:
    void awake() override { Instance = this; }
    void onBackKey() override;

    View view;
    bool interactable = false;
};
