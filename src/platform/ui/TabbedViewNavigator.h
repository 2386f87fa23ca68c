#pragma once

#include "platform/ui/Skinnable.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace vindemar {

class View;
class ViewNavigator;

/// Navigators side by side, one per tab of a tab bar; only the selected one is on the display.
///
/// When it is asked to confirm changes of tab, a change waits for whoever answers `tabChangeRequested`.
class TabbedViewNavigator : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tabLabels READ tabLabels NOTIFY navigatorsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY tabChanged)
    Q_PROPERTY(bool isTabBarShown READ isTabBarShown NOTIFY tabBarShownChanged)
    /// The navigators that have a tab, in order: a skin places them. Each keeps its label and its stack
    /// while it has no tab.
    Q_PROPERTY(QList<QObject*> tabs READ tabs WRITE setTabs NOTIFY navigatorsChanged)
    /// The object names of the navigators that have a tab, in order, which name their tabs.
    Q_PROPERTY(QStringList tabNames READ tabNames NOTIFY navigatorsChanged)

public:
    Part<QQuickItem> contentGroup{this, "contentGroup", Required};
    Part<QQuickItem> tabBar{this, "tabBar", Optional};

    /// Called with true to go ahead with a change of tab, with false to stay.
    using Completion = std::function<void(bool)>;

    explicit TabbedViewNavigator(QQuickItem* parent = nullptr);
    ~TabbedViewNavigator() override;

    /// Takes the navigator, under a tab of that label.
    void addNavigator(ViewNavigator* navigator, const QString& label);
    /// Takes the navigator's tab away; the navigator is kept, off the display.
    void removeNavigator(ViewNavigator* navigator);
    const std::vector<ViewNavigator*>& navigators() const { return m_navigators; }
    QList<QObject*> tabs() const;
    void setTabs(const QList<QObject*>& tabs);
    QStringList tabLabels() const { return m_labels; }
    QStringList tabNames() const;

    /// -1 while there is no navigator.
    int selectedIndex() const { return m_selectedIndex; }
    ViewNavigator* selectedNavigator() const;
    /// Selects a tab, after confirmation when that is asked for; an index out of range does nothing. A tap
    /// on the selected tab takes its navigator back to its first view.
    Q_INVOKABLE void selectTab(int index);
    /// Selects a tab at once, asking nothing and ignoring a re-tap: for a return to a known start.
    void showTab(int index);

    void setConfirmsTabChange(bool confirms) { m_confirmsTabChange = confirms; }

    /// Whether the active view of the selected navigator shows the tab bar.
    bool isTabBarShown() const { return m_isTabBarShown; }

signals:
    void navigatorsChanged();
    void tabChanged();
    void tabChangeRequested(int index, const Completion& done);
    void tabBarShownChanged();

protected:
    /// A tap on the tab that is selected already.
    virtual void reselectTab(int index);
    /// The table's skin, or the toolkit's own.
    QUrl skinSource() const override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    friend class ViewNavigator;

    void select(int index);
    void showSelected();
    void layoutNavigators();
    void activeViewChanged(ViewNavigator* navigator);

    std::vector<ViewNavigator*> m_navigators;
    QStringList m_labels;
    int m_selectedIndex = -1;
    bool m_confirmsTabChange = false;
    bool m_isTabBarShown = true;
    std::shared_ptr<int> m_requests = std::make_shared<int>(0);
};

} // namespace vindemar
