#pragma once

#include "platform/ui/ActionBar.h"
#include "platform/ui/Skinnable.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewTransition.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace vindemar {

class TabbedViewNavigator;

/// A stack of views of which the top one is shown in the content area, under an action bar when the
/// skin has one. Views are made by their class when they are pushed; the views below the top are kept
/// off the display until they are shown again.
class ViewNavigator : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    /// Whether the action bar offers a link back to the view below; a navigator whose way back asks
    /// first, as through its tab, has none.
    Q_PROPERTY(bool backLink READ hasBackLink WRITE setBackLink)

public:
    Part<QQuickItem> contentGroup{this, "contentGroup", Required};
    Part<ActionBar> actionBar{this, "actionBar", Optional};

    /// How a push or pop plays: the navigator's default, none, or a transition of its own.
    using Transition = std::optional<ViewTransition*>;

    explicit ViewNavigator(QQuickItem* parent = nullptr);
    ~ViewNavigator() override;

    /// What its tab says, when a tabbed navigator holds it.
    QString label() const { return m_label; }
    void setLabel(const QString& label);

    bool hasBackLink() const { return m_hasBackLink; }
    void setBackLink(bool hasBackLink);

    const ViewClass& firstView() const { return m_firstView; }
    /// The view the stack starts with; it is made when the navigator first shows.
    void setFirstView(ViewClass viewClass);

    View* activeView() const;
    int length() const { return int(m_stack.size()); }
    /// The classes of the views, from the first to the active one.
    std::vector<std::type_index> navigationStack() const;

    void pushView(const ViewClass& viewClass, Transition transition = std::nullopt);
    /// Does nothing when only the first view is left.
    void popView(Transition transition = std::nullopt);
    void popToFirstView(Transition transition = std::nullopt);

    ViewTransition* defaultPushTransition() const { return m_defaultPush; }
    void setDefaultPushTransition(ViewTransition* transition) { m_defaultPush = transition; }
    ViewTransition* defaultPopTransition() const { return m_defaultPop; }
    void setDefaultPopTransition(ViewTransition* transition) { m_defaultPop = transition; }

    bool isTransitioning() const { return m_playing != nullptr; }
    ViewTransition* playingTransition() const { return m_playing; }

    /// The area outside which nothing of the navigator is drawn; none by default.
    std::optional<QRectF> clipRectangle() const { return m_clipRectangle; }
    void setClipRectangle(std::optional<QRectF> rectangle);
    QRectF clipRect() const override;

    /// The tabbed navigator that holds this one, if any.
    TabbedViewNavigator* tabbedNavigator() const { return m_tabbed; }

signals:
    void lengthChanged();
    void labelChanged();
    /// The active view is another one; sent once its transition, if any, has ended.
    void viewChanged();

protected:
    /// The table's skin, or the toolkit's own.
    QUrl skinSource() const override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    static void letGo(View* view);
    friend class TabbedViewNavigator;

    struct Entry {
        ViewClass viewClass;
        QPointer<View> view;
    };

    /// Replaces the top of the stack: `removed` entries go and `added` come.
    void change(int removed, std::optional<ViewClass> added, ViewTransition* transition);
    View* materialise(Entry& entry);
    void showView(View* view);
    void updateActionBar();
    void layoutViews();
    void finishTransition();

    QString m_label;
    bool m_hasBackLink = true;
    ViewClass m_firstView;
    std::vector<Entry> m_stack;
    QPointer<ViewTransition> m_defaultPush;
    QPointer<ViewTransition> m_defaultPop;
    QPointer<ViewTransition> m_playing;
    QPointer<View> m_leaving;
    bool m_isLeavingDropped = false;
    std::optional<QRectF> m_clipRectangle;
    TabbedViewNavigator* m_tabbed = nullptr;
};

} // namespace vindemar
