#pragma once

#include "platform/ui/Skinnable.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// A row of buttons of which one is always selected once there are any: the tabs of the progress screens
/// and the choice of course.
///
/// Each item is a map with at least a `label`. Only a learner's tap on a button that was not selected
/// raises `changed`; a selection made in code raises nothing.
class ButtonBar : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    explicit ButtonBar(QQuickItem* parent = nullptr);

    const QVariantList& items() const { return m_items; }
    /// Selects the first button.
    void setItems(QVariantList items);
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    /// Empty while nothing is selected.
    QVariantMap selectedItem() const;

    /// A tap on a button.
    Q_INVOKABLE void choose(int index);

signals:
    void itemsChanged();
    void selectedIndexChanged();
    void changed();

private:
    QVariantList m_items;
    int m_selectedIndex = -1;
};

} // namespace vindemar
