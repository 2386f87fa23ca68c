#pragma once

#include "platform/ui/Skinnable.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <typeindex>

namespace vindemar {

class View;
class ViewNavigator;

/// A kind of view that a navigator can make: its class, by which views are compared, and how to make one.
struct ViewClass {
    std::type_index type = typeid(void);
    std::function<View*()> make;

    template <typename V>
    static ViewClass of()
    {
        return {typeid(V), [] { return new V; }};
    }
    bool isNull() const { return !make; }
    bool operator==(const ViewClass& other) const { return type == other.type; }
};

/// A screen of a view navigator: it brings a title and the buttons of the action bar, and says whether
/// the tab bar shows with it and whether the navigator's controls lie over its content.
class View : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++; a skin only wears it")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QColor opaqueBackground READ opaqueBackground NOTIFY opaqueBackgroundChanged)

public:
    explicit View(QQuickItem* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    /// Buttons for the action bar's navigation and action groups; the view keeps owning them.
    const QList<QQuickItem*>& navigationContent() const { return m_navigationContent; }
    void setNavigationContent(const QList<QQuickItem*>& content);
    const QList<QQuickItem*>& actionContent() const { return m_actionContent; }
    void setActionContent(const QList<QQuickItem*>& content);

    bool isTabBarVisible() const { return m_isTabBarVisible; }
    void setTabBarVisible(bool visible) { m_isTabBarVisible = visible; }
    bool overlaysControls() const { return m_overlaysControls; }
    void setOverlaysControls(bool overlays) { m_overlaysControls = overlays; }

    /// The colour behind the content; invalid for none.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color) { m_backgroundColor = color; }
    /// A colour that the skin fills the view with so that nothing behind it needs drawing; invalid for none.
    QColor opaqueBackground() const { return m_opaqueBackground; }
    void setOpaqueBackground(const QColor& color);

    /// The element that holds the view's content: its skin.
    QQuickItem* contentArea() const { return skinRoot(); }

    ViewNavigator* navigator() const { return m_navigator; }

signals:
    void titleChanged();
    void contentChanged();
    void opaqueBackgroundChanged();

protected:
    /// The table's skin, or a bare one.
    QUrl skinSource() const override;

private:
    friend class ViewNavigator;

    QString m_title;
    QList<QQuickItem*> m_navigationContent;
    QList<QQuickItem*> m_actionContent;
    bool m_isTabBarVisible = true;
    bool m_overlaysControls = false;
    QColor m_backgroundColor;
    QColor m_opaqueBackground;
    ViewNavigator* m_navigator = nullptr;
};

} // namespace vindemar
