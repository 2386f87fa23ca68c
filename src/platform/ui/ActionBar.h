#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Skinnable.h"
#include "platform/ui/ViewTransition.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// The bar above a navigator's views: the title of the active view between its navigation buttons and
/// its action buttons, and a back control while there is a view to go back to.
class ActionBar : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)

public:
    Part<Label> titleDisplay{this, "titleDisplay", Optional};
    Part<QQuickItem> navigationGroup{this, "navigationGroup", Optional};
    Part<QQuickItem> actionGroup{this, "actionGroup", Optional};
    Part<Button> backButton{this, "backButton", Optional};

    explicit ActionBar(QQuickItem* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    /// Shows the buttons in the two groups; the bar does not own them.
    void setContent(const QList<QQuickItem*>& navigation, const QList<QQuickItem*>& actions);
    const QList<QQuickItem*>& navigationContent() const { return m_navigation; }
    const QList<QQuickItem*>& actionContent() const { return m_actions; }

    bool canGoBack() const { return m_canGoBack; }
    void setCanGoBack(bool canGoBack);

    /// The gap between the buttons of each group, read once when the skin is made; 0 or none keeps the
    /// skin's own gaps.
    void setButtonSpacing(const QVariant& spacing) { m_buttonSpacing = spacing; }

    /// Brings the new title and buttons in from the side that the views come from.
    void animateContent(SlideDirection direction, int duration, const QEasingCurve& easing);

signals:
    void titleChanged();
    void canGoBackChanged();
    void backRequested();

protected:
    /// The table's skin, or the toolkit's own.
    QUrl skinSource() const override;
    void skinCreated() override;

private:
    void placeContent();

    QString m_title;
    QList<QQuickItem*> m_navigation;
    QList<QQuickItem*> m_actions;
    bool m_canGoBack = false;
    QVariant m_buttonSpacing;
};

} // namespace vindemar
