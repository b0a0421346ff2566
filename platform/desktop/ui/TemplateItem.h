#pragma once

#include <QQmlComponent>
#include <QQuickItem>

namespace desktop {

/// `Prototype`: holds the description of one item, of which the game makes copies. It takes no room in a layout.
class TemplateItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* content MEMBER content)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    explicit TemplateItem(QQuickItem* parent = nullptr) : QQuickItem(parent) { setVisible(false); }

    QQmlComponent* content = nullptr;
    int copies = 0;
};

} // namespace desktop
