/*
 * Shows a list model as a board of child items and writes the user's drags back into the model's
 * elements. Model signals add and drop entries of m_widgets, which holds one entry for each row,
 * null where no widget could be made, so one index serves model, layout and widgets. A change of
 * entries ends in itemsChanged, which asks for a polish, and updatePolish then runs the layout. On
 * an editable board a press selects, and a press on a drag handle starts a drag that lasts until
 * the release or the loss of the mouse grab.
 */
#include "unit/WidgetList.h"

#include "platform/core/Logger.h"
#include "platform/core/Number.h"
#include "unit/WidgetKinds.h"

#include <QMouseEvent>

namespace vindemar {

WidgetList::WidgetList(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
}

WidgetList::~WidgetList()
{
    // Widgets are created without a parent object, and a parent item does not own its children, so
    // the list deletes them itself. An entry whose widget is already gone is null, and deleting
    // null does nothing.
    for (const QPointer<AbstractWidget>& widget : m_widgets)
        delete widget.data();
}

void WidgetList::setModel(ElementList* model)
{
    if (model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &QAbstractItemModel::modelReset, this, &WidgetList::rebuild);
        connect(m_model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { insertWidgets(first, last); });
        connect(m_model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) { removeWidgets(first, last); });
        // A move is not traced row by row: the widgets are made anew and the selection is lost.
        connect(m_model, &QAbstractItemModel::rowsMoved, this, &WidgetList::rebuild);
        // The widgets go with their model. On an empty board the range is 0 to -1, which
        // removeWidgets turns away.
        connect(m_model, &QObject::destroyed, this, [this] { removeWidgets(0, int(m_widgets.size()) - 1); });
    }
    rebuild();
    emit modelChanged();
}

void WidgetList::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    setAcceptedMouseButtons(editable ? Qt::LeftButton : Qt::NoButton);
    // A press on a widget's text or controls selects it as well, without taking the press from them.
    setFiltersChildMouseEvents(editable);
    emit editableChanged();
}

void WidgetList::setSelectedIndex(int index)
{
    // An index out of range means no selection: with three entries, 3 becomes -1.
    if (index < -1 || index >= int(m_widgets.size()))
        index = -1;
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    showSelection();
    emit selectedIndexChanged();
}

void WidgetList::showSelection()
{
    for (int index = 0; index < int(m_widgets.size()); ++index) {
        if (m_widgets[index])
            m_widgets[index]->setSelected(index == m_selectedIndex);
    }
}

std::vector<AbstractWidget*> WidgetList::widgets() const
{
    std::vector<AbstractWidget*> shown;
    for (const QPointer<AbstractWidget>& widget : m_widgets) {
        if (widget)
            shown.push_back(widget);
    }
    return shown;
}

AbstractWidget* WidgetList::createWidget(const QString& type)
{
    if (type == QLatin1String("text"))
        return new TextWidget;
    if (type == QLatin1String("pdf"))
        return new PDFWidget;
    if (type == QLatin1String("video"))
        return new VideoWidget;
    if (type == QLatin1String("image"))
        return new ImageWidget;
    if (type == QLatin1String("audio"))
        return new AudioWidget;
    if (type == QLatin1String("exercise"))
        return new ExerciseWidget;
    return nullptr;
}

void WidgetList::rebuild()
{
    // Comes before the removal, so that the selected widget is still there to be told that it no
    // longer is.
    setSelectedIndex(-1);
    removeWidgets(0, int(m_widgets.size()) - 1);
    if (m_model && m_model->count() > 0)
        insertWidgets(0, m_model->count() - 1);
}

void WidgetList::insertWidgets(int first, int last)
{
    std::vector<QPointer<AbstractWidget>> made;
    for (int row = first; row <= last; ++row) {
        const xml::Node element = m_model ? m_model->at(row) : xml::Node();
        const QString type = element.attribute("type");
        AbstractWidget* widget = createWidget(type);
        if (!widget) {
            Logger(typeid(*this)).error("Unsupported widget type {0}", type);
            // The null entry keeps later rows in step: for text, an unknown type and image, the
            // picture stays at index 2.
            made.emplace_back();
            continue;
        }
        widget->setXml(element);
        widget->setEditable(m_editable);
        widget->setWidgetCaptionChanged(true);
        connect(widget, &AbstractWidget::layoutChanged, this, &QQuickItem::polish);
        made.emplace_back(widget);
    }
    first = std::min(first, int(m_widgets.size()));
    m_widgets.insert(m_widgets.begin() + first, made.begin(), made.end());
    // The selection stays with its element: with 2 selected, two rows inserted at 1 make it 4. No
    // selection, -1, lies below every row and does not move.
    if (m_selectedIndex >= first) {
        m_selectedIndex += int(made.size());
        emit selectedIndexChanged();
    }
    // Given their parent once made, so that each hears it joins the display.
    for (const QPointer<AbstractWidget>& widget : made) {
        if (widget)
            widget->setParentItem(this);
    }
    itemsChanged();
}

void WidgetList::removeWidgets(int first, int last)
{
    if (first < 0 || first > last || first >= int(m_widgets.size()))
        return;
    last = std::min(last, int(m_widgets.size()) - 1);
    std::vector<QPointer<AbstractWidget>> gone(m_widgets.begin() + first, m_widgets.begin() + last + 1);
    m_widgets.erase(m_widgets.begin() + first, m_widgets.begin() + last + 1);
    for (const QPointer<AbstractWidget>& widget : gone)
        discard(widget);
    // With 4 selected, the loss of rows 1 to 2 leaves 2 selected; the loss of the selected row
    // itself leaves none.
    if (m_selectedIndex > last) {
        m_selectedIndex -= int(gone.size());
        emit selectedIndexChanged();
    } else if (m_selectedIndex >= first) {
        m_selectedIndex = -1;
        emit selectedIndexChanged();
    }
    itemsChanged();
}

void WidgetList::itemsChanged()
{
    // mouseMoveEvent holds updates while it replaces a row, and calls this itself once the hold is
    // over.
    if (m_holdingUpdates)
        return;
    // The layout counts null entries too, whereas count() leaves them out.
    m_layout.setItemCount(int(m_widgets.size()));
    polish();
    emit countChanged();
}

void WidgetList::discard(AbstractWidget* widget)
{
    if (!widget)
        return;
    disconnect(widget, nullptr, this, nullptr);
    widget->setParentItem(nullptr);
    // Deleted only once control is back in the event loop, since the removal may have been set off
    // from one of the widget's own handlers.
    widget->deleteLater();
}

void WidgetList::updatePolish()
{
    // An element without a widget keeps its place in the list, so that the layout's indices are the list's.
    std::vector<IUnitLayoutElement*> elements;
    for (const QPointer<AbstractWidget>& widget : m_widgets)
        elements.push_back(widget.data());
    const double contentHeight = m_layout.layout(elements, width());
    setImplicitHeight(contentHeight);
    emit laidOut();
}

void WidgetList::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the width counts: updatePolish changes the implicit height, and answering a change of
    // height would ask for a further pass.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void WidgetList::updateElementFromDrag(const xml::Node& element, double x, double y)
{
    const quint32 span = toUint32(element.numberAttribute("span"));
    const int column = m_layout.dropColumn(x, span);
    // Written only when it differs, so that a pointer moving within one column neither changes the
    // element's column nor asks for a layout on its account.
    if (column != element.numberAttribute("column")) {
        element.setAttribute("column", double(column));
        polish();
    }
    if (y >= 0 && y != element.numberAttribute("ypos")) {
        element.setAttribute("ypos", y);
        polish();
    }
}

int WidgetList::indexAt(QPointF point) const
{
    // Runs backwards, so that where widgets overlap the later one in the list is found.
    for (int index = int(m_widgets.size()) - 1; index >= 0; --index) {
        AbstractWidget* widget = m_widgets[index];
        if (widget && widget->isVisible() && widget->contains(mapToItem(widget, point)))
            return index;
    }
    return -1;
}

bool WidgetList::isOnDragHandle(int index, QPointF point) const
{
    AbstractWidget* widget = index >= 0 && index < int(m_widgets.size()) ? m_widgets[index].data() : nullptr;
    if (!widget)
        return false;
    // The deepest item under the point, then up to the widget.
    QQuickItem* item = widget;
    QPointF local = mapToItem(widget, point);
    while (QQuickItem* child = item->childAt(local.x(), local.y())) {
        local = item->mapToItem(child, local);
        item = child;
    }
    for (; item && item != widget; item = item->parentItem()) {
        if (item->objectName() == QLatin1String(WidgetChrome::DragAreaName))
            return true;
    }
    return false;
}

void WidgetList::selectAt(QPointF point)
{
    const int index = indexAt(point);
    if (index >= 0)
        setSelectedIndex(index);
}

bool WidgetList::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    if (m_editable && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
        auto* pointer = static_cast<QPointerEvent*>(event);
        // The event's own position is relative to the child it was sent to, so the scene position
        // is mapped instead.
        if (pointer->pointCount() > 0)
            selectAt(mapFromScene(pointer->point(0).scenePosition()));
    }
    return QQuickItem::childMouseEventFilter(item, event);
}

void WidgetList::mousePressEvent(QMouseEvent* event)
{
    if (!m_editable || !m_model) {
        event->ignore();
        return;
    }
    const int index = indexAt(event->position());
    // Comes before the test of the handle, since a press anywhere on the widget selects it and the
    // drag below starts from the selected index.
    if (index >= 0)
        setSelectedIndex(index);
    if (index < 0 || !isOnDragHandle(index, event->position())) {
        event->ignore();
        return;
    }
    m_isDragging = true;
    m_draggedIndex = m_selectedIndex;
    m_draggedItem = m_model->at(m_draggedIndex);
    m_widgets[m_draggedIndex]->setDragging(true);
    // Keeps a scroller around the board from taking the grab over and ending the drag.
    setKeepMouseGrab(true);
    event->accept();
}

void WidgetList::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_isDragging || !m_model || !m_draggedItem) {
        event->ignore();
        return;
    }
    const QPointF point = event->position();
    updateElementFromDrag(m_draggedItem, point.x(), point.y());
    const int dropIndex = m_layout.getDropIndex(point.x(), point.y());
    if (dropIndex >= 0 && dropIndex != m_draggedIndex && m_draggedIndex >= 0) {
        // The element's copy takes its place at the drop index, which the free layout always puts last,
        // so that it is drawn above the others; the board sees the move as one change.
        m_holdingUpdates = true;
        const xml::Node copy = m_draggedItem.copy();
        // Removing and appending reach removeWidgets and insertWidgets through the model's
        // signals: the old widget goes, the selection with it, and a new widget is made for the
        // copy. With four entries, dragging index 1 leaves the copy at 3. The drag goes on because
        // the mouse grab belongs to the list, not to the widget.
        m_model->removeAt(m_draggedIndex);
        m_model->append(copy);
        m_draggedItem = copy;
        m_draggedIndex = m_model->indexOf(copy);
        m_holdingUpdates = false;
        setSelectedIndex(m_draggedIndex);
        if (m_draggedIndex >= 0 && m_widgets[m_draggedIndex])
            m_widgets[m_draggedIndex]->setDragging(true);
        itemsChanged();
    }
    event->accept();
}

void WidgetList::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_isDragging) {
        event->ignore();
        return;
    }
    endDrag();
    event->accept();
}

void WidgetList::mouseUngrabEvent()
{
    endDrag();
}

void WidgetList::endDrag()
{
    // A release can be followed by the loss of the grab, and the second call then finds nothing to
    // do. What the drag has written into the element stays, even when the grab was lost midway.
    if (!m_isDragging)
        return;
    m_isDragging = false;
    setKeepMouseGrab(false);
    for (const QPointer<AbstractWidget>& widget : m_widgets) {
        if (widget)
            widget->setDragging(false);
    }
    m_draggedItem = {};
    m_draggedIndex = -1;
}

} // namespace vindemar
