#pragma once

#include "platform/desktop/ui/SteppedItem.h"
#include "platform/engine/StateMachine.h"

#include <QEasingCurve>

namespace desktop {

/// `StateAnimator`: plays clips that write the item's own properties; docs/architecture.md gives their form. A
/// property that the playing clip leaves out has the value that the scene gave it.
class AnimatorItem : public SteppedItem {
    Q_OBJECT
    Q_PROPERTY(QString initial MEMBER initial)
    Q_PROPERTY(QVariantMap clips MEMBER clips)

public:
    explicit AnimatorItem(QQuickItem* parent = nullptr) : SteppedItem(parent) {}

    void play(const std::string& state);

    StateMachine machine;
    double speed = 1;
    bool running = true;

protected:
    void componentComplete() override;
    void step(double seconds) override;
    void reset() override;

private:
    struct Key {
        double time;
        QVariant value;
        /// Of the way from the key before.
        QEasingCurve ease;
    };
    using Track = std::vector<Key>;

    static Track readTrack(const QVariant& keys);
    static QVariant sample(const Track& track, double time);
    StateMachine::State readClip(const std::string& name, const QVariantMap& clip);
    void show();

    QString initial = QStringLiteral("idle");
    QVariantMap clips;
    std::map<std::string, std::map<QByteArray, Track>> tracks;
    std::map<QByteArray, QVariant> restValues;
    std::pair<std::string, double> shown;
    bool defined = false;
};

} // namespace desktop
