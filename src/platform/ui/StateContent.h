#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// Content that a skin shows in some of its states: made the first time it is wanted, then kept, and put
/// on the display as the first child of its parent only while it is wanted.
///
/// Taking it off the display is what lets the components inside it know that they have left.
class StateContent : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    explicit StateContent(QQuickItem* parent = nullptr);
    ~StateContent() override;

    QQmlComponent* content() const { return m_content; }
    void setContent(QQmlComponent* content);
    bool isActive() const { return m_isActive; }
    void setActive(bool active);
    QQuickItem* item() const { return m_item; }

signals:
    void contentChanged();
    void activeChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void update();
    void fit();

    QPointer<QQmlComponent> m_content;
    QPointer<QQuickItem> m_item;
    bool m_isActive = false;
};

} // namespace vindemar
