/*
 * Puts the game's widget handles on top of Qt Quick items. A handle's constructor checks once that
 * the item is of the right kind and throws if not; after that the methods cast without asking
 * again. Values are read from the item and written to it, so two handles to one node agree, and
 * only the exact colour is kept beside it in the SceneObject. Listeners to Qt signals go through
 * subscribe, which holds back their exceptions.
 */
#include "platform/Widgets.h"

#include "platform/desktop/ui/AnimatorItem.h"
#include "platform/desktop/ui/Canvas.h"
#include "platform/desktop/ui/ControlItem.h"
#include "platform/desktop/ui/LabelItem.h"
#include "platform/desktop/ui/ParticlesItem.h"
#include "platform/desktop/ui/PictureItem.h"
#include "platform/desktop/ui/QuickScene.h"
#include "platform/desktop/ui/Reach.h"
#include "platform/desktop/ui/SceneObject.h"
#include "platform/desktop/ui/TemplateItem.h"
#include "platform/engine/Faults.h"

using namespace desktop;

namespace {

/// The handle's constructor has checked the kind.
template <class Item = QQuickItem>
Item& as(const Node& node) {
    // The item must still exist: the SceneObject's pointer turns null once it is destroyed, and it
    // is followed here without a test.
    return static_cast<Item&>(*node.object().item);
}

// Derived types fit too, which is how the node of a slider passes both its own check and that of
// Button.
template <class Item>
bool isA(const Node& node) {
    return qobject_cast<Item*>(&as(node)) != nullptr;
}

// Hands the node back so that a constructor can check it while passing it to its base. The outer
// check therefore runs first: a plain item given to Image is reported as not a picture, rather
// than not a graphic.
const Node& checked(const Node& node, bool fits, const char* kind) {
    if (!fits)
        throw std::runtime_error("\"" + node.name() + "\" is not " + kind);
    return node;
}

/// An exception must not travel through Qt.
template <class Item, class Signal, class Listener>
void subscribe(const Node& node, Signal signal, Listener listener) {
    // The connection lasts as long as the item, and there is no handle to end it by. Subscribing
    // twice calls the listener twice.
    QObject::connect(&as<Item>(node), signal, [listener] { Faults::contain(listener); });
}

QColor toQt(Color color) {
    const auto channel = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return QColor::fromRgbF(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

// Value is deduced from the field alone, so the argument converts to the field's type. Without
// that, a number of another type would not compile, nor would the braced list in setMargins.
template <class Value>
void style(const Text& text, Value LabelItem::*field, std::type_identity_t<Value> value) {
    as<LabelItem>(text).set(field, value);
}

} // namespace

Graphic::Graphic(const Node& node) : Node(checked(node, fits(node), "a graphic")) {}

bool Graphic::fits(const Node& node) {
    // Goes by the property and not by the class, so anything with a colour of this type is a
    // graphic. An item without the property gives an invalid value, which does not match.
    return as(node).property("color").typeId() == QMetaType::QColor;
}

Color Graphic::color() const {
    const auto shown = as(*this).property("color").value<QColor>();
    // The exact colour holds only while the item still shows its clamped form. A red of 1.5 is
    // shown as 1 and read back as 1.5; if the scene has since turned the item blue, the two differ
    // and blue is returned.
    if (const auto& exact = object().exactColor; exact && toQt(*exact) == shown)
        return *exact;
    return {shown.redF(), shown.greenF(), shown.blueF(), shown.alphaF()};
}

void Graphic::setColor(Color color) const {
    // Stored first, so that whatever reads the colour while the property changes already finds the
    // exact one.
    object().exactColor = color;
    as(*this).setProperty("color", toQt(color));
}

Image::Image(const Node& node) : Graphic(checked(node, fits(node), "a picture")) {}

bool Image::fits(const Node& node) {
    return isA<PictureItem>(node);
}

Sprite Image::sprite() const {
    return as<PictureItem>(*this).sprite();
}

void Image::setSprite(const Sprite& sprite) const {
    as<PictureItem>(*this).setSprite(sprite);
}

float Image::fillAmount() const {
    return as(*this).property("fillAmount").toFloat();
}

void Image::setFillAmount(float amount) const {
    // The comparison also turns a NaN into 0, which std::clamp would have let through.
    as(*this).setProperty("fillAmount", amount > 0 ? std::min(amount, 1.0f) : 0.0f);
}

Text::Text(const Node& node) : Graphic(checked(node, fits(node), "a label")) {}

bool Text::fits(const Node& node) {
    return isA<LabelItem>(node);
}

std::string Text::text() const {
    return as<LabelItem>(*this).text.toStdString();
}

void Text::setText(const std::string& text) const {
    style(*this, &LabelItem::text, QString::fromStdString(text));
}

std::string Text::parsedText() const {
    return as<LabelItem>(*this).plainText().toStdString();
}

void Text::setRichText(bool rich) const {
    style(*this, &LabelItem::richText, rich);
}

float Text::fontSize() const {
    return static_cast<float>(as<LabelItem>(*this).fontSize());
}

void Text::setFontSize(float size) const {
    style(*this, &LabelItem::fixedSize, size);
}

bool Text::autoSize() const {
    return as<LabelItem>(*this).autoSize;
}

void Text::setAutoSize(bool on) const {
    style(*this, &LabelItem::autoSize, on);
}

float Text::fontSizeMin() const {
    return static_cast<float>(as<LabelItem>(*this).minSize);
}

void Text::setFontSizeMin(float size) const {
    style(*this, &LabelItem::minSize, size);
}

float Text::fontSizeMax() const {
    return static_cast<float>(as<LabelItem>(*this).maxSize);
}

void Text::setFontSizeMax(float size) const {
    style(*this, &LabelItem::maxSize, size);
}

void Text::setAlignment(Alignment alignment) const {
    // The number is carried over as it is, so both enumerations must give the same value to the
    // same alignment.
    style(*this, &LabelItem::align, static_cast<LabelItem::Alignment>(alignment));
}

void Text::setMargins(Margins margins) const {
    style(*this, &LabelItem::margins, {margins.left, margins.top, margins.right, margins.bottom});
}

void Text::setLineSpacing(float spacing) const {
    style(*this, &LabelItem::lineSpacing, spacing);
}

int Text::lineCount() const {
    return as<LabelItem>(*this).lineCount();
}

Vec2 Text::preferredSize() const {
    const QSizeF size = as<LabelItem>(*this).preferredSize();
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

bool Text::rightToLeft() const {
    return as<LabelItem>(*this).rightToLeft;
}

void Text::setRightToLeft(bool on) const {
    style(*this, &LabelItem::rightToLeft, on);
}

bool Text::keepsDirection() const {
    return as<LabelItem>(*this).keepsDirection;
}

std::string Text::key() const {
    return as<LabelItem>(*this).key.toStdString();
}

void Text::setBindingEnabled(bool enabled) const {
    // Set before the call below, so that the translation meets the new value. The call is made
    // when the binding is switched off as well.
    as<LabelItem>(*this).bindingEnabled = enabled;
    QuickScene::current().translate(as(*this));
}

Button::Button(const Node& node) : Node(checked(node, fits(node), "a control")) {}

bool Button::fits(const Node& node) {
    return isA<ControlItem>(node);
}

void Button::onClick(std::function<void()> listener) const {
    subscribe<ControlItem>(*this, &ControlItem::clicked, std::move(listener));
}

bool Button::interactable() const {
    return as<ControlItem>(*this).interactable;
}

void Button::setInteractable(bool interactable) const {
    // Written through the property, since a bare write to the member would tell no binding in the
    // scene.
    as(*this).setProperty("interactable", interactable);
}

bool Button::isReachable() const {
    // What needs no layout is asked first, which spares one for a control that is hidden or not
    // interactable. The other tests compare positions and must come after the layout.
    if (!Reach::isUsable(as<ControlItem>(*this)))
        return false;
    layOut(Canvas::current());
    return Reach::isReachable(as<ControlItem>(*this));
}

Toggle::Toggle(const Node& node) : Button(checked(node, isA<ToggleItem>(node), "a toggle")) {}

bool Toggle::isOn() const {
    return as<ToggleItem>(*this).checked;
}

void Toggle::setOn(bool on) const {
    as<ToggleItem>(*this).setChecked(on, true);
}

void Toggle::setOnWithoutNotify(bool on) const {
    as<ToggleItem>(*this).setChecked(on, false);
}

void Toggle::onValueChanged(std::function<void(bool)> listener) const {
    // The handle is copied into the listener, as the one that subscribed may be gone when the
    // signal comes. The state is read from the item at that moment.
    subscribe<ToggleItem>(*this, &ToggleItem::toggled, [self = *this, listener] { listener(self.isOn()); });
}

Slider::Slider(const Node& node) : Button(checked(node, isA<SliderItem>(node), "a slider")) {}

float Slider::value() const {
    return static_cast<float>(as<SliderItem>(*this).value);
}

void Slider::setValue(float value) const {
    as<SliderItem>(*this).setValue(value, true);
}

void Slider::setValueWithoutNotify(float value) const {
    as<SliderItem>(*this).setValue(value, false);
}

void Slider::onValueChanged(std::function<void(float)> listener) const {
    subscribe<SliderItem>(*this, &SliderItem::moved, [self = *this, listener] { listener(self.value()); });
}

InputField::InputField(const Node& node) : Button(checked(node, isA<FieldItem>(node), "a field")) {}

std::string InputField::text() const {
    return as<FieldItem>(*this).text.toStdString();
}

void InputField::setText(const std::string& text) const {
    // Through the property again, as with a button's interactable.
    as(*this).setProperty("text", QString::fromStdString(text));
}

void InputField::onValueChanged(std::function<void(const std::string&)> listener) const {
    subscribe<FieldItem>(*this, &FieldItem::textChanged, [self = *this, listener] { listener(self.text()); });
}

void InputField::onSelect(std::function<void()> listener) const {
    subscribe<FieldItem>(*this, &FieldItem::activeFocusChanged, [self = *this, listener] {
        // The signal comes when focus is gained and when it is lost, and only the gain is passed
        // on. The handle is tested first because the cast needs an item.
        if (self && as(self).hasActiveFocus())
            listener();
    });
}

void InputField::onSubmit(std::function<void()> listener) const {
    subscribe<FieldItem>(*this, &FieldItem::submitted, std::move(listener));
}

// A scroller is known by the name of its Qt class, so isA has no type to ask for here.
ScrollView::ScrollView(const Node& node) : Node(checked(node, Reach::isScroller(as(node)), "a scroll view")) {}

bool ScrollView::scrollsHorizontally() const {
    // Contents exactly as wide as the view do not scroll.
    return as(*this).property("contentWidth").toReal() > as(*this).width();
}

bool ScrollView::scrollsVertically() const {
    return as(*this).property("contentHeight").toReal() > as(*this).height();
}

void ScrollView::scrollBy(Vec2 distance) const {
    // The game's y points up, as in Displacement, while Qt's offsets grow to the right and down as
    // the contents move left and up. A distance of (30, 50) thus lowers contentX by 30 and raises
    // contentY by 50, and the contents move right and up.
    Reach::scroll(as(*this), {-distance.x, distance.y});
}

void ScrollView::scrollToTop() const {
    // Moving back by the whole offset ends at 0, and going through scroll also stops a flick.
    Reach::scroll(as(*this), {0, -as(*this).property("contentY").toReal()});
}

void ScrollView::reveal(const Node& inner) const {
    // The item's place is measured next, so a layout still pending would have it scrolled to where
    // it used to be. Every scroller around the inner node moves, not this view alone.
    rebuildLayout();
    Reach::reveal(as(inner));
}

Particles::Particles(const Node& node) : Node(checked(node, isA<ParticlesItem>(node), "an emitter")) {}

void Particles::play() const {
    as<ParticlesItem>(*this).play();
}

void Particles::stop() const {
    as<ParticlesItem>(*this).stop();
}

bool Particles::isPlaying() const {
    return as<ParticlesItem>(*this).isPlaying();
}

Template::Template(const Node& node) : Node(checked(node, isA<TemplateItem>(node), "a template")) {}

Node Template::instantiate(const Node& parent, const std::string& name) const {
    return QuickScene::current().instantiate(as<TemplateItem>(*this), as(parent), name);
}

Animator::Animator(const Node& node) : Node(checked(node, isA<AnimatorItem>(node), "an animator")) {}

void Animator::play(const std::string& state) const {
    as<AnimatorItem>(*this).play(state);
}

std::string Animator::state() const {
    return as<AnimatorItem>(*this).machine.state();
}

void Animator::setTrigger(const std::string& trigger) const {
    // Only records the name among the machine's triggers; the state is not changed by this line.
    as<AnimatorItem>(*this).machine.triggers.insert(trigger);
}

void Animator::resetTrigger(const std::string& trigger) const {
    as<AnimatorItem>(*this).machine.triggers.erase(trigger);
}

bool Animator::getBool(const std::string& parameter) const {
    // Indexing adds a missing entry, so asking for a parameter that was never set gives false and
    // leaves it in the map.
    return as<AnimatorItem>(*this).machine.parameters[parameter];
}

void Animator::setBool(const std::string& parameter, bool value) const {
    as<AnimatorItem>(*this).machine.parameters[parameter] = value;
}

void Animator::setSpeed(float speed) const {
    as<AnimatorItem>(*this).speed = speed;
}

void Animator::setEnabled(bool enabled) const {
    as<AnimatorItem>(*this).running = enabled;
}

// The listeners of an animator go into lists of its machine and not through a Qt signal, so
// subscribe plays no part. Each call adds one more and replaces none.
void Animator::onStateEnter(Listener listener) const {
    as<AnimatorItem>(*this).machine.onEnter.push_back(std::move(listener));
}

void Animator::onStateExit(Listener listener) const {
    as<AnimatorItem>(*this).machine.onExit.push_back(std::move(listener));
}

void Animator::onClipEvent(Listener listener) const {
    as<AnimatorItem>(*this).machine.onMoment.push_back(std::move(listener));
}
