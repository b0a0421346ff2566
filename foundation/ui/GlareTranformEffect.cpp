/*
 * Flashes bursts of sparkles on a set of points for as long as the component is enabled. The loop
 * picks a point, takes an idle sparkle from the pool, hangs it under the point and leaves the
 * tweens to hide it again, which makes it idle once more. The pool is filled at the start and
 * grows when no sparkle is idle. Disabling stops the loop and resets the sparkles; a later enable
 * starts a new loop on the same pool.
 */
#include "foundation/ui/GlareTranformEffect.h"

#include "foundation/SettingsManager.h"
#include "platform/PlatformLog.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"

#include <algorithm>

namespace {

// Climbs from the point through its parents, since the button may sit at any height above it. One
// button that can't be pressed is enough.
bool isInDisabledButton(const Node& point) {
    for (Node holder = point; holder; holder = holder.parent())
        if (Button::fits(holder) && !Button(holder).interactable())
            return true;
    return false;
}

} // namespace

void GlareTranformEffect::start() {
    if (!createPool())
        return setEnabled(false);
    isInitialized = true;
    startRoutine(glareLoop());
}

void GlareTranformEffect::onEnable() {
    // Until start has built the pool, an enable does nothing. Start launches the first loop
    // itself, so without this flag two loops could run side by side.
    if (isInitialized)
        startRoutine(glareLoop());
}

void GlareTranformEffect::onDisable() {
    stopAllRoutines();
    for (const Image& sparkle : glarePool) {
        if (!sparkle)
            continue;
        // The tweens go first, or they would keep changing the scale that is reset here.
        Tweens::kill(sparkle);
        sparkle.setScale(0);
        sparkle.setActive(false);
    }
}

bool GlareTranformEffect::createPool() {
    if (view.glarePoints.empty()) {
        PlatformLog::warning("GlareTranformEffect: No glare points specified!");
        return false;
    }
    if (!view.glareSpriteTemplate) {
        PlatformLog::error("GlareTranformEffect: No glare sprite template specified!");
        return false;
    }
    // Starts with one sparkle for each place in the largest burst. Bursts can still overlap, as
    // the loop doesn't wait for sparkles to vanish, and then takeSparkle adds more.
    for (int i = 0; i < view.maxSimultaneousGlares; ++i) {
        const Node sparkle = view.glareSpriteTemplate.instantiate(node());
        if (!Image::fits(sparkle)) {
            sparkle.destroy();
            PlatformLog::error("GlareTranformEffect: The glare sprite template has no image!");
            return false;
        }
        addToPool(sparkle);
    }
    return true;
}

Image GlareTranformEffect::addToPool(const Node& sparkle) {
    sparkle.setScale(0);
    sparkle.setActive(false);
    return glarePool.emplace_back(sparkle);
}

Routine GlareTranformEffect::glareLoop() {
    // Checked once for each start of the loop, so memory that runs low later has no effect until
    // the next enable.
    if (SettingsManager::Instance && SettingsManager::Instance->isMemoryLow())
        co_return;
    co_await Seconds(2);
    while (enabled()) {
        // The integer range leaves out its upper end, hence the + 1: limits of 1 and 3 give 1, 2
        // or 3. The cap lets each sparkle of a burst have a point of its own.
        const int burst = std::min(Random::range(view.minSimultaneousGlares, view.maxSimultaneousGlares + 1),
                                   static_cast<int>(view.glarePoints.size()));
        std::vector<int> used;
        for (int i = 0; i < burst; ++i) {
            if (i > 0)
                co_await Seconds(Random::range(view.minDelayBetweenGlares, view.maxDelayBetweenGlares));
            used.push_back(choosePoint(used));
            showGlare(view.glarePoints[used.back()]);
        }
        co_await Seconds(Random::range(view.minIntervalBetweenGlares, view.maxIntervalBetweenGlares));
    }
}

// Prefers points that this burst hasn't used and that aren't in a disabled button. If none is
// left, it draws from all of them, so a used or disabled point can come up. There must be at least
// one point, which createPool checks.
int GlareTranformEffect::choosePoint(const std::vector<int>& used) const {
    const int count = static_cast<int>(view.glarePoints.size());
    std::vector<int> candidates;
    for (int i = 0; i < count; ++i)
        if (std::ranges::find(used, i) == used.end() && !isInDisabledButton(view.glarePoints[i]))
            candidates.push_back(i);
    if (candidates.empty())
        return Random::range(0, count);
    return candidates[Random::range(0, static_cast<int>(candidates.size()))];
}

Image GlareTranformEffect::takeSparkle(const Node& point) {
    // Empty handles have to go before the search, as one of them could otherwise be picked as
    // idle.
    std::erase_if(glarePool, [](const Image& sparkle) { return !sparkle; });
    // Idle means not active in the hierarchy, so a sparkle under a point that has since been
    // hidden is taken as well.
    const auto idle = std::ranges::find_if_not(glarePool, &Node::activeInHierarchy);
    Image sparkle = idle != glarePool.end() ? *idle : addToPool(view.glareSpriteTemplate.instantiate(node()));
    try {
        sparkle.setParent(point);
    } catch (const std::exception& error) {
        PlatformLog::warning(std::string("GlareTranformEffect: ") + error.what());
        // If the move to the point fails, the sparkle is shown under this object instead, and the
        // loop goes on.
        sparkle.setParent(node());
    }
    return sparkle;
}

void GlareTranformEffect::showGlare(const Node& point) {
    // The point still counts as used by the burst, so a hidden point means one sparkle fewer.
    if (!point || !point.activeInHierarchy())
        return;

    const Image sparkle = takeSparkle(point);
    // Half the size to either side covers the whole point: 200 by 60 gives offsets from -100 to
    // 100 and from -30 to 30.
    const Vec2 reach = point.size() * 0.5f;
    sparkle.setPosition(
        view.useRandomPosition ? Vec2{Random::range(-reach.x, reach.x), Random::range(-reach.y, reach.y)} : Vec2{});
    const float angle = Random::range(0.f, 360.f);
    const float size = Random::range(view.minGlareSize, view.maxGlareSize);
    sparkle.setScale(0);
    sparkle.setRotation(angle);
    sparkle.setActive(true);

    // Taken before the fades, so that the end can restore it. Otherwise the sparkle would go back
    // to the pool at alpha 0.5.
    const Color color = sparkle.color();
    Tweens::sequence(sparkle)
        .append(Tweens::scale(sparkle, size, view.glareAppearDuration).ease(Ease::OutBack))
        .join(Tweens::color(sparkle, color.withAlpha(0.9f), view.glareAppearDuration).ease(Ease::OutSine))
        .wait(view.glareStayDuration)
        .append(Tweens::scale(sparkle, 0, view.glareDisappearDuration).ease(Ease::InBack))
        .join(Tweens::color(sparkle, color.withAlpha(0.5f), view.glareDisappearDuration).ease(Ease::InSine))
        .onComplete([sparkle, color] {
            sparkle.setActive(false);
            sparkle.setColor(color);
        });

    const float spin = Random::range(view.minRotationAngle, view.maxRotationAngle);
    // The spin lasts exactly as long as the three stages of the sequence; the defaults give 0.2 +
    // 0.5 + 0.3 = 1 second.
    const float life = view.glareAppearDuration + view.glareStayDuration + view.glareDisappearDuration;
    Tweens::spin(sparkle, Random::value() > 0.5f ? angle - spin : angle + spin, life).ease(Ease::Linear);
}
