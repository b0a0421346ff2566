/*
 * Builds a tree of Quick items from a QML file and keeps the records by which the rest of the
 * program finds them. Items created from the file or from a template go through adopt and enrol,
 * which work out full names, translate texts and note what is hidden. `objects` leads from an item
 * to its scene object and `names` from a full name to the same object, so both must change
 * together. Removal takes two steps: destroy takes items out of the records and hides them, and
 * sweep deletes them later.
 */
#include "platform/desktop/ui/QuickScene.h"

#include "platform/desktop/ui/AnimatorItem.h"
#include "platform/desktop/ui/Canvas.h"
#include "platform/desktop/ui/ControlItem.h"
#include "platform/desktop/ui/DragItem.h"
#include "platform/desktop/ui/LabelItem.h"
#include "platform/desktop/ui/ParticlesItem.h"
#include "platform/desktop/ui/PictureItem.h"
#include "platform/desktop/ui/SceneObject.h"
#include "platform/desktop/ui/TemplateItem.h"
#include "platform/engine/Faults.h"
#include "platform/engine/LifeCycle.h"

#include <QFontDatabase>
#include <QQmlContext>
#include <thread>

namespace desktop {
namespace {

// The result exists only to initialise a static in the constructor, so that the types are
// registered once per process, before the first component is loaded.
bool registerTypes() {
    const char* module = "Engine";
    qmlRegisterType<AnimatorItem>(module, 1, 0, "StateAnimator");
    qmlRegisterType<BlockerItem>(module, 1, 0, "Blocker");
    qmlRegisterType<ControlItem>(module, 1, 0, "Control");
    qmlRegisterType<DragItem>(module, 1, 0, "DragSurface");
    qmlRegisterType<FieldItem>(module, 1, 0, "FieldControl");
    qmlRegisterType<LabelItem>(module, 1, 0, "RichText");
    qmlRegisterType<PanelItem>(module, 1, 0, "Panel");
    qmlRegisterType<ParticlesItem>(module, 1, 0, "Emitter");
    qmlRegisterType<PictureItem>(module, 1, 0, "Picture");
    qmlRegisterType<RingItem>(module, 1, 0, "Ring");
    qmlRegisterType<SliderItem>(module, 1, 0, "SliderControl");
    qmlRegisterType<TemplateItem>(module, 1, 0, "Prototype");
    qmlRegisterType<Ticker>(module, 1, 0, "Ticker");
    qmlRegisterType<ToggleItem>(module, 1, 0, "ToggleControl");
    qmlRegisterSingletonType<Canvas>(module, 1, 0, "Stage", [](QQmlEngine*, QJSEngine*) -> QObject* {
        // The engine would otherwise take ownership of the object that the callback returns and
        // delete the canvas with itself.
        QQmlEngine::setObjectOwnership(&Canvas::current(), QQmlEngine::CppOwnership);
        return &Canvas::current();
    });
    return true;
}

QQuickItem& build(QQmlComponent& component, QQmlContext* context, QQuickItem& parent, const QString& name) {
    auto* item = qobject_cast<QQuickItem*>(component.isReady() ? component.beginCreate(context) : nullptr);
    if (!item)
        throw std::runtime_error("The scene cannot be built: " + component.errorString().toStdString());
    item->setObjectName(name);
    // The QObject parent owns the item, and the parent item places it on screen. Both are set,
    // along with the name, before completeCreate, so that completion handlers find the item in its
    // place.
    item->setParent(&parent);
    item->setParentItem(&parent);
    component.completeCreate();
    return *item;
}

} // namespace

QuickScene::QuickScene(Canvas& canvas, const QString& file) : canvas(canvas) {
    [[maybe_unused]] static const bool registered = registerTypes();
    engine.setOutputWarningsToStandardError(false);
    // Connected before the file is loaded, so that warnings from building the scene are reported
    // too.
    QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            Faults::report(warning.toString().toStdString());
    });
    // Qt lists the fonts when it meets the first text; that may as well happen while the files are being read.
    const std::jthread fontListing([] { QFontDatabase::families(); });
    QQmlComponent component(&engine, QUrl::fromLocalFile(file));
    root.reset(&build(component, engine.rootContext(), canvas, {}));
    adopt(*root);
}

QuickScene::~QuickScene() {
    // Bindings that fail while their items are taken apart are no fault of the scene.
    engine.disconnect();
}

void QuickScene::adopt(QQuickItem& item) {
    // To tell what is hidden by itself from what is hidden with its parent, the item is looked at in the open.
    std::vector<QQuickItem*> curtains;
    // isVisible is false below any hidden ancestor, so hidden ancestors are shown from the outside
    // in until the parent counts as visible. This relies on there being a visible item further up.
    while (!item.parentItem()->isVisible()) {
        QQuickItem* outermost = item.parentItem();
        while (!outermost->parentItem()->isVisible())
            outermost = outermost->parentItem();
        curtains.emplace_back(outermost)->setVisible(true);
    }
    enrol(item, {});
    for (QQuickItem* curtain : curtains)
        curtain->setVisible(false);
}

void QuickScene::enrol(QQuickItem& item, const std::string& around) {
    const bool isFrame = item.objectName().startsWith(u'+');
    const std::string own = item.objectName().mid(isFrame ? 1 : 0).toStdString();
    // Inside "Menu", ".Title" becomes "Menu.Title", while "Title" starts a name of its own. An
    // item without a name passes on the one around it. Inside "Menu", "+.Box" is itself
    // "Menu.Box", but ".Icon" within it becomes "Menu.Icon".
    const std::string name = own.empty() || own.starts_with('.') ? around + own : own;
    if (!own.empty()) {
        nodeOf(item).object().name = name;
        // Duplicates are let in here; node refuses them when such a name is asked for.
        names.emplace(name, objects.at(&item));
    }
    translate(item);

    // All ancestors are visible at this point, so this is the item's own state.
    const bool hidden = !item.isVisible();
    if (hidden)
        nodeOf(item).object().activeSelf = false;
    const QList<QQuickItem*> children = item.childItems();
    if (children.isEmpty())
        return;
    // Shown while its children are enrolled, or each of them would look hidden as well; its own
    // state is put back afterwards.
    item.setVisible(true);
    for (QQuickItem* child : children)
        enrol(*child, isFrame ? around : name);
    item.setVisible(!hidden);
}

Node QuickScene::nodeOf(QQuickItem& item) {
    std::shared_ptr<SceneObject>& object = objects[&item];
    // An object is made when an item is first asked for, named or not. One that has lost its item
    // is replaced, so that it is not handed out for another item at the same address.
    if (!object || !object->item) {
        object = std::make_shared<SceneObject>();
        object->item = &item;
    }
    return Node(object);
}

std::string QuickScene::nameOf(const QQuickItem& item) const {
    const auto found = objects.find(&item);
    return found == objects.end() ? std::string() : found->second->name;
}

Node QuickScene::node(std::string_view name) {
    const auto [first, end] = names.equal_range(std::string(name));
    if (first == end)
        throw std::runtime_error("The scene has no object \"" + std::string(name) + "\"");
    if (std::next(first) != end)
        throw std::runtime_error("The scene has several objects \"" + std::string(name) + "\"");
    return Node(first->second);
}

bool QuickScene::takesInput(const QQuickItem& item) const {
    // A single ancestor that refuses input is enough; items without a scene object are passed
    // over.
    for (const QQuickItem* around = &item; around; around = around->parentItem())
        if (const auto found = objects.find(around); found != objects.end() && !found->second->takesInput)
            return false;
    return true;
}

Color QuickScene::color(const char* token) {
    // An unknown token yields an invalid colour and so ends in the exception.
    const auto color = root->property("theme").value<QObject*>()->property(token).value<QColor>();
    if (!color.isValid())
        throw std::runtime_error("The theme has no colour \"" + std::string(token) + "\"");
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

std::vector<Text> QuickScene::texts() {
    std::vector<Text> found;
    forEachItem(*root, [&](QQuickItem& item) {
        if (qobject_cast<LabelItem*>(&item))
            found.emplace_back(nodeOf(item));
    });
    return found;
}

void QuickScene::setTranslator(Translator given) {
    translator = std::move(given);
    // Covers the items that exist now; later ones are translated as they are enrolled.
    forEachItem(*root, [this](QQuickItem& item) { translate(item); });
}

void QuickScene::translate(QQuickItem& item) const {
    if (!translator)
        return;
    const auto textOf = [this](const QString& key) { return QString::fromStdString(translator(key.toStdString())); };
    if (auto* label = qobject_cast<LabelItem*>(&item); label && label->bindingEnabled && !label->key.isEmpty())
        label->set(&LabelItem::text, textOf(label->key));
    else if (auto* control = qobject_cast<ControlItem*>(&item); control && !control->labelKey.isEmpty())
        control->setProperty("label", textOf(control->labelKey));
}

void QuickScene::setMirrored(bool mirrored) {
    canvas.setProperty("mirrored", mirrored);
}

Node QuickScene::instantiate(TemplateItem& prototype, QQuickItem& parent, const std::string& name) {
    if (!prototype.content)
        throw std::runtime_error("The template \"" + nameOf(prototype) + "\" is empty");
    // Copies without a given name are numbered from the template's counter, such as "Row.0" and
    // then "Row.1" if it starts at 0. A given name leaves the counter alone.
    const std::string fullName = name.empty() ? nameOf(prototype) + "." + std::to_string(prototype.copies++) : name;
    // The template's creation context lets the copy's bindings reach the ids visible where the
    // template was written.
    QQuickItem& copy =
        build(*prototype.content, prototype.content->creationContext(), parent, QString::fromStdString(fullName));
    adopt(copy);
    return nodeOf(copy);
}

void QuickScene::destroy(QQuickItem& item) {
    // Holds the objects alive while their components are destroyed and their entries erased.
    std::vector<std::shared_ptr<SceneObject>> gone;
    forEachItem(item, [&](QQuickItem& inner) {
        if (const auto found = objects.find(&inner); found != objects.end())
            gone.push_back(found->second);
    });
    item.setVisible(false);
    for (const auto& object : gone)
        for (Component* component : std::vector(object->components))
            LifeCycle::get().destroy(*component);
    for (const auto& object : gone) {
        for (auto [entry, end] = names.equal_range(object->name); entry != end;)
            entry = entry->second == object ? names.erase(entry) : std::next(entry);
        objects.erase(object->item);
        object->item = nullptr;
    }
    item.setObjectName({});
    doomed.emplace_back(&item);
}

void QuickScene::sweep() {
    // The list is taken out first, so that anything doomed during the deletions waits for the next
    // sweep. A pointer is null if its item has gone already, for instance along with a doomed
    // parent.
    for (const QPointer<QQuickItem>& item : std::exchange(doomed, {})) {
        if (!item)
            continue;
        // nodeOf may have made new entries for these items since destroy; left in place, their
        // keys would point to deleted items.
        forEachItem(*item, [this](QQuickItem& inner) { objects.erase(&inner); });
        delete item.data();
    }
}

} // namespace desktop
