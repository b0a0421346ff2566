/*
 * Holds the settings of a sparkle effect, mostly pairs of limits between which a value is drawn at
 * random, and the pool of images that its loop reuses.
 */
#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// Sparkles that flash in bursts on a set of objects.
class GlareTranformEffect : public Component {
public:
    struct View {
        std::vector<Node> glarePoints;
        Template glareSpriteTemplate; ///< A Picture centred in its parent.
        float minGlareSize = 0.7f;
        float maxGlareSize = 1;
        bool useRandomPosition = true;
        float glareAppearDuration = 0.2f;
        float glareStayDuration = 0.5f;
        float glareDisappearDuration = 0.3f;
        // Seconds from the start of a burst's last sparkle to the next burst.
        float minIntervalBetweenGlares = 0.5f;
        float maxIntervalBetweenGlares = 2;
        // Seconds between the starts of two sparkles in one burst.
        float minDelayBetweenGlares = 0.5f;
        float maxDelayBetweenGlares = 1;
        int minSimultaneousGlares = 1;
        // Also the number of sparkles that the pool starts with.
        int maxSimultaneousGlares = 3;
        // Degrees turned over a sparkle's whole life, in a random direction.
        float minRotationAngle = 36;
        float maxRotationAngle = 72;
    };

    explicit GlareTranformEffect(View view) : view(std::move(view)) {}

private:
    void start() override;
    void onEnable() override;
    void onDisable() override;

    bool createPool();
    Image addToPool(const Node& sparkle);
    Routine glareLoop();
    int choosePoint(const std::vector<int>& used) const;
    Image takeSparkle(const Node& point);
    void showGlare(const Node& point);

    View view;
    // Can hold handles that have gone empty; takeSparkle erases them.
    std::vector<Image> glarePool;
    bool isInitialized = false;
};
