#pragma once

#include "platform/xml/ElementList.h"
#include "unit/UnitLayout.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vindemar {

class AbstractWidget;

/// The board of a unit: a widget for each element of its list, by the element's `type`, laid out on a
/// grid of free columns. Its height is that of the board, for a scroller around it to scroll over.
///
/// On an editable board a press on a widget selects it, which the widget's skin shows and which the
/// course builder's text formats, links and renames act on. A widget can be dragged there by the handle
/// in its chrome to another column and height; the drag writes them into the element while the pointer
/// moves.
class WidgetList : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vindemar::ElementList* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable NOTIFY editableChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    explicit WidgetList(QQuickItem* parent = nullptr);
    ~WidgetList() override;

    ElementList* model() const { return m_model; }
    void setModel(ElementList* model);
    /// Reaches only the widgets made after it is set.
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);

    /// The widgets shown, in the list's order; an element of a kind unknown has none.
    std::vector<AbstractWidget*> widgets() const;
    int count() const { return int(widgets().size()); }
    FreeUnitLayout& layout() { return m_layout; }
    const FreeUnitLayout& layout() const { return m_layout; }

    /// The index in the list of the selected element; -1 when none is.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);

    /// A widget of the kind that a `type` names; null for a type unknown.
    static AbstractWidget* createWidget(const QString& type);

    /// Moves an element to the column under `x` and to the top `y` of the board, as a drag does.
    void updateElementFromDrag(const xml::Node& element, double x, double y);

signals:
    void modelChanged();
    void editableChanged();
    void countChanged();
    void selectedIndexChanged();
    /// A layout pass has placed every widget.
    void laidOut();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    void rebuild();
    void insertWidgets(int first, int last);
    void removeWidgets(int first, int last);
    void discard(AbstractWidget* widget);
    /// Marks each widget selected or not, as the selected index says.
    void showSelection();
    /// After a change of the list: one layout and one announcement, unless updates are held.
    void itemsChanged();
    void endDrag();
    /// The index of the widget at a point of the board; -1 where there is none.
    int indexAt(QPointF point) const;
    /// Whether a point of the board lies on the drag handle of the widget at `index`.
    bool isOnDragHandle(int index, QPointF point) const;
    void selectAt(QPointF point);

    QPointer<ElementList> m_model;
    std::vector<QPointer<AbstractWidget>> m_widgets;
    FreeUnitLayout m_layout;
    bool m_editable = false;
    int m_selectedIndex = -1;
    bool m_isDragging = false;
    /// While set, changes of the list are gathered into one update of the board.
    bool m_holdingUpdates = false;
    int m_draggedIndex = -1;
    xml::Node m_draggedItem;
};

} // namespace vindemar
