#pragma once

#include "platform/Scene.h"

#include <QPointer>
#include <QQmlEngine>
#include <unordered_map>

class QQuickItem;

namespace desktop {

class Canvas;
class TemplateItem;

/// The scene as Qt Quick items. An item's name is its `objectName`; one that starts with a dot continues the name of
/// the nearest named item around it. With a plus in front, an item is a mere frame: names inside it pass it over.
class QuickScene : public Scene {
public:
    static QuickScene& current() { return static_cast<QuickScene&>(get()); }

    /// Builds the scene of `file` on the canvas. Throws with the QML errors when it cannot.
    QuickScene(Canvas& canvas, const QString& file);
    ~QuickScene() override;

    Node node(std::string_view name) override;
    Color color(const char* token) override;
    std::vector<Text> texts() override;
    void setTranslator(Translator translator) override;
    void setMirrored(bool mirrored) override;

    Node nodeOf(QQuickItem& item);
    /// The item's full name; empty when it has none.
    std::string nameOf(const QQuickItem& item) const;
    bool takesInput(const QQuickItem& item) const;
    /// Writes the table's text into a bound label, or into a control's name.
    void translate(QQuickItem& item) const;

    Node instantiate(TemplateItem& prototype, QQuickItem& parent, const std::string& name);
    void destroy(QQuickItem& item);
    /// Frees what was destroyed; nothing of the scene may be running.
    void sweep();

private:
    void adopt(QQuickItem& item);
    void enrol(QQuickItem& item, const std::string& around);

    Canvas& canvas;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
    std::unordered_map<const QQuickItem*, std::shared_ptr<SceneObject>> objects;
    std::unordered_multimap<std::string, std::shared_ptr<SceneObject>> names;
    std::vector<QPointer<QQuickItem>> doomed;
    Translator translator;
};

} // namespace desktop
