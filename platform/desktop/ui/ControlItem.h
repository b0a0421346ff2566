#pragma once

#include <QPointer>
#include <QQuickItem>

namespace desktop {

/// `Blocker`: keeps the pointer from whatever lies behind it.
class BlockerItem : public QQuickItem {
    Q_OBJECT

public:
    explicit BlockerItem(QQuickItem* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent*) override {}
    void hoverEnterEvent(QHoverEvent*) override {}
    void hoverMoveEvent(QHoverEvent*) override {}
    void wheelEvent(QWheelEvent*) override {}
};

/// `Control`: takes taps and keys. It has no look of its own.
class ControlItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool hovered MEMBER hovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool pressed MEMBER pressed NOTIFY pressedChanged)
    /// What it is called, for screen readers and scripts; without one, the first text on it.
    Q_PROPERTY(QString label MEMBER label NOTIFY labelChanged)
    /// The table key of that name.
    Q_PROPERTY(QString labelKey MEMBER labelKey)
    /// The back key taps it while it can be reached: a dialog's way out.
    Q_PROPERTY(bool takesBackKey MEMBER takesBackKey)
    /// The next thing to do where it is, such as an answer or a dialog's main button: the keyboard goes to it when it
    /// comes within reach.
    Q_PROPERTY(bool takesFocus MEMBER takesFocus)
    /// Tab comes to it right after that control, wherever the scene has put it.
    Q_PROPERTY(QQuickItem* tabAfter READ tabAfterItem WRITE setTabAfter NOTIFY tabAfterChanged)
    /// False for a surface that a tap anywhere on goes through, where a button on it offers the same to the keyboard:
    /// Tab and the arrows pass it by, so it never draws its ring round the window.
    Q_PROPERTY(bool tabStop MEMBER tabStop)
    /// The list that it unrolls, where that lies elsewhere in the scene: a choice there hands the keyboard back to it.
    Q_PROPERTY(QQuickItem* opens READ opensItem WRITE setOpens)

public:
    explicit ControlItem(QQuickItem* parent = nullptr);
    ~ControlItem() override;

    /// Every control, in the order in which they were made.
    static const std::vector<ControlItem*>& all();

    QQuickItem* tabAfterItem() const { return tabAfter; }
    void setTabAfter(QQuickItem* item);
    QQuickItem* opensItem() const { return opens; }
    void setOpens(QQuickItem* item) { opens = item; }

    /// What a tap or Enter does.
    virtual void activate();

    bool interactable = true;
    QString label;
    QString labelKey;
    bool takesBackKey = false;
    bool takesFocus = false;
    bool tabStop = true;

Q_SIGNALS:
    void clicked();
    void tabAfterChanged();
    void interactableChanged();
    void hoveredChanged();
    void pressedChanged();
    void labelChanged();

protected:
    bool isPressed() const { return pressed; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent*) override;
    void hoverLeaveEvent(QHoverEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void componentComplete() override;

private:
    bool hovered = false;
    bool pressed = false;
    QPointer<QQuickItem> tabAfter;
    QPointer<QQuickItem> opens;
};

/// `ToggleControl`
class ToggleItem : public ControlItem {
    Q_OBJECT
    Q_PROPERTY(bool checked MEMBER checked NOTIFY checkedChanged)

public:
    using ControlItem::ControlItem;

    void activate() override;
    void setChecked(bool on, bool notify);

    bool checked = false;

Q_SIGNALS:
    void checkedChanged();
    void toggled(bool on);
};

/// `SliderControl`
class SliderItem : public ControlItem {
    Q_OBJECT
    Q_PROPERTY(qreal value MEMBER value NOTIFY valueChanged)
    Q_PROPERTY(qreal from MEMBER from NOTIFY valueChanged)
    Q_PROPERTY(qreal to MEMBER to NOTIFY valueChanged)
    Q_PROPERTY(bool wholeNumbers MEMBER wholeNumbers)
    /// The room at each end that the track leaves free.
    Q_PROPERTY(qreal inset MEMBER inset NOTIFY valueChanged)
    /// The value as a share of the range.
    Q_PROPERTY(qreal share READ share NOTIFY valueChanged)

public:
    using ControlItem::ControlItem;

    void setValue(qreal wanted, bool notify);
    qreal share() const { return (value - from) / (to - from); }

    qreal value = 0;

Q_SIGNALS:
    void valueChanged();
    void moved(qreal value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    qreal from = 0;
    qreal to = 1;
    qreal inset = 0;
    bool wholeNumbers = false;
};

/// At most `characters` code points of `text`, ending between two graphemes.
QString cutToLength(const QString& text, int characters);
/// `after` is `before` with something typed or pasted into it: only that part is cut, as far as the limit needs.
QString cutInsertion(const QString& before, const QString& after, int characters);

/// `FieldControl`: the frame around a text input, which the scene keeps in step with `text`. What is written to `text`
/// is cut to `maximumLength` characters where it was typed, and only ever between two characters as a reader sees
/// them, so an emoji or a letter with its accent is kept or left out whole.
class FieldItem : public ControlItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ getText WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int maximumLength MEMBER maximumLength)

public:
    explicit FieldItem(QQuickItem* parent = nullptr);

    void activate() override { forceActiveFocus(); }

    const QString& getText() const { return text; }
    void setText(const QString& wanted);

    QString text;
    int maximumLength = 32767;

Q_SIGNALS:
    void textChanged();
    void submitted();
};

} // namespace desktop
