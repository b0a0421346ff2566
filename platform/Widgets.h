#pragma once

#include "platform/Node.h"
#include "platform/Sprite.h"

#include <functional>
#include <string>

// Typed handles. Making one from a node of another kind throws, naming the node; `fits` asks first. A listener is
// added to those before it and lives as long as the object.

/// Anything with a colour: a Picture, a Label or a Rectangle.
class Graphic : public Node {
public:
    Graphic() = default;
    explicit Graphic(const Node& node);
    static bool fits(const Node& node);

    Color color() const;
    void setColor(Color color) const;
    float alpha() const { return color().a; }
    void setAlpha(float alpha) const { setColor(color().withAlpha(alpha)); }
};

/// A Picture. Its colour tints the sprite.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(const Node& node);
    static bool fits(const Node& node);

    Sprite sprite() const;
    void setSprite(const Sprite& sprite) const;
    /// How much is drawn, from 0 to 1: from the left or clockwise from the top, as the scene says.
    float fillAmount() const;
    void setFillAmount(float amount) const;
};

/// A Label. It reads <b>, <br>, <color=#RRGGBB>, <size=40>, <size=80%>, <sprite=0> (a gem) and <sprite=1> (a coin).
class Text : public Graphic {
public:
    enum class Alignment { Left, Center, Right, Leading, Trailing };
    struct Margins {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    Text() = default;
    explicit Text(const Node& node);
    static bool fits(const Node& node);

    std::string text() const;
    void setText(const std::string& text) const;
    /// The text as it reads, without its markup.
    std::string parsedText() const;
    /// Off, the text is drawn character for character: for what other people wrote.
    void setRichText(bool rich) const;

    /// The size the text is drawn at, which automatic sizing may have chosen.
    float fontSize() const;
    /// The size used while automatic sizing is off.
    void setFontSize(float size) const;
    /// On, as every label starts, the text takes the largest size between the two limits at which it fits.
    bool autoSize() const;
    void setAutoSize(bool on) const;
    float fontSizeMin() const;
    void setFontSizeMin(float size) const;
    float fontSizeMax() const;
    void setFontSizeMax(float size) const;

    void setAlignment(Alignment alignment) const;
    void setMargins(Margins margins) const;
    /// Extra space between lines, in hundredths of the font size.
    void setLineSpacing(float spacing) const;
    int lineCount() const;
    /// The room the text needs at its largest size when no line is wrapped.
    Vec2 preferredSize() const;

    /// On, every character is drawn to the left of the one before it: the text must be shaped already, with its Latin
    /// and digit runs reversed and its parentheses swapped.
    bool rightToLeft() const;
    void setRightToLeft(bool on) const;
    /// The label's `keepsDirection` in the scene: it shows numbers, names or typed text, which nobody reverses.
    bool keepsDirection() const;

    /// The table key that the scene binds this label to; empty for a label that the game fills.
    std::string key() const;
    /// An enabled binding, as they all start, writes the table's text now and whenever the table changes.
    void setBindingEnabled(bool enabled) const;
};

/// Any Control: a button, or a plain object that takes taps.
class Button : public Node {
public:
    Button() = default;
    explicit Button(const Node& node);
    static bool fits(const Node& node);

    void onClick(std::function<void()> listener) const;
    bool interactable() const;
    void setInteractable(bool interactable) const;
    /// Whether a player could tap it now: shown, interactable and not covered by a dialog.
    bool isReachable() const;
};

class Toggle : public Button {
public:
    Toggle() = default;
    explicit Toggle(const Node& node);

    bool isOn() const;
    /// Tells the listeners when the value changes, as a tap does.
    void setOn(bool on) const;
    void setOnWithoutNotify(bool on) const;
    void onValueChanged(std::function<void(bool)> listener) const;
};

class Slider : public Button {
public:
    Slider() = default;
    explicit Slider(const Node& node);

    float value() const;
    /// Clamps to the scene's range, and tells the listeners when the value changes.
    void setValue(float value) const;
    void setValueWithoutNotify(float value) const;
    void onValueChanged(std::function<void(float)> listener) const;
};

/// A Field. Its children "background" (a Graphic) and "placeholder" (a Text) can be reached too.
class InputField : public Button {
public:
    InputField() = default;
    explicit InputField(const Node& node);

    std::string text() const;
    /// Tells the listeners when the text changes, as typing does.
    void setText(const std::string& text) const;
    void onValueChanged(std::function<void(const std::string&)> listener) const;
    /// The field has got the keyboard.
    void onSelect(std::function<void()> listener) const;
    /// Enter was pressed in a field of one line.
    void onSubmit(std::function<void()> listener) const;
};

/// A Scroller, or any other Flickable.
class ScrollView : public Node {
public:
    ScrollView() = default;
    explicit ScrollView(const Node& node);

    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    /// Moves the contents as a drag by `distance` would, no further than their ends.
    void scrollBy(Vec2 distance) const;
    void scrollToTop() const;
    /// Scrolls just far enough to show `inner`.
    void reveal(const Node& inner) const;
};

class Particles : public Node {
public:
    Particles() = default;
    explicit Particles(const Node& node);

    void play() const;
    /// Ends the emission; what is in the air lives out its time.
    void stop() const;
    bool isPlaying() const;
};

/// An object that the scene describes but does not build: rows, cards, sparkles.
class Template : public Node {
public:
    Template() = default;
    explicit Template(const Node& node);

    /// Builds a copy as the last child of `parent`. Its full name is `name`; without one, the template's name and a
    /// number. The relative names inside it follow that name.
    Node instantiate(const Node& parent, const std::string& name = {}) const;
};

/// A state machine whose clips, data in the scene, move the object's look on the game's clock. It runs while it is
/// active and enabled, and returns to its first state, silently and without triggers, when it is deactivated.
class Animator : public Node {
public:
    using Listener = std::function<void(const std::string& name)>;

    Animator() = default;
    explicit Animator(const Node& node);

    /// Starts `state` from its beginning; listeners hear of it in this frame's animator step. Ignored while the object
    /// is inactive. Throws for a state that the scene does not give.
    void play(const std::string& state) const;
    std::string state() const;
    /// A trigger waits until a transition takes it.
    void setTrigger(const std::string& trigger) const;
    void resetTrigger(const std::string& trigger) const;
    bool getBool(const std::string& parameter) const;
    void setBool(const std::string& parameter, bool value) const;
    void setSpeed(float speed) const;
    void setEnabled(bool enabled) const;

    void onStateEnter(Listener listener) const;
    void onStateExit(Listener listener) const;
    /// A named moment inside a clip has been passed.
    void onClipEvent(Listener listener) const;
};
