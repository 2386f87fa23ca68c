#include "unit/WidgetList.h"

#include "platform/core/Logger.h"
#include "platform/core/Number.h"
#include "unit/WidgetKinds.h"

#include <QMouseEvent>

#include <ranges>

namespace vindemar {

WidgetList::WidgetList(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
}

WidgetList::~WidgetList()
{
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
        connect(m_model, &QAbstractItemModel::rowsMoved, this, &WidgetList::rebuild);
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
    emit editableChanged();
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
            made.emplace_back();
            continue;
        }
        widget->setXml(element);
        widget->setEditable(m_editable);
        widget->setWidgetCaptionChanged(true);
        connect(widget, &AbstractWidget::layoutChanged, this, &QQuickItem::polish);
        made.emplace_back(widget);
    }
    m_widgets.insert(m_widgets.begin() + std::min<qsizetype>(first, qsizetype(m_widgets.size())),
                     made.begin(), made.end());
    // Given their parent once made, so that each hears it joins the display.
    for (const QPointer<AbstractWidget>& widget : made) {
        if (widget)
            widget->setParentItem(this);
    }
    polish();
    emit countChanged();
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
    polish();
    emit countChanged();
}

void WidgetList::discard(AbstractWidget* widget)
{
    if (!widget)
        return;
    disconnect(widget, nullptr, this, nullptr);
    widget->setParentItem(nullptr);
    widget->deleteLater();
}

void WidgetList::updatePolish()
{
    std::vector<IUnitLayoutElement*> elements;
    for (const QPointer<AbstractWidget>& widget : m_widgets) {
        if (widget)
            elements.push_back(widget.data());
    }
    const double contentHeight = m_layout.layout(elements, width());
    setImplicitHeight(contentHeight);
    emit laidOut();
}

void WidgetList::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void WidgetList::updateElementFromDrag(const xml::Node& element, double x, double y)
{
    const quint32 span = toUint32(element.numberAttribute("span"));
    const int column = m_layout.dropColumn(x, span);
    if (column != element.numberAttribute("column")) {
        element.setAttribute("column", double(column));
        polish();
    }
    if (y >= 0 && y != element.numberAttribute("ypos")) {
        element.setAttribute("ypos", y);
        polish();
    }
}

AbstractWidget* WidgetList::dragHandleWidgetAt(QPointF point) const
{
    for (const QPointer<AbstractWidget>& widget : m_widgets | std::views::reverse) {
        if (!widget || !widget->isVisible())
            continue;
        const QPointF inWidget = mapToItem(widget, point);
        if (!widget->contains(inWidget))
            continue;
        // The deepest item under the point, then up to the widget.
        QQuickItem* item = widget;
        QPointF local = inWidget;
        while (QQuickItem* child = item->childAt(local.x(), local.y())) {
            local = item->mapToItem(child, local);
            item = child;
        }
        for (; item && item != widget; item = item->parentItem()) {
            if (item->objectName() == QLatin1String(WidgetChrome::DragAreaName))
                return widget;
        }
        return nullptr;
    }
    return nullptr;
}

void WidgetList::mousePressEvent(QMouseEvent* event)
{
    AbstractWidget* widget = m_editable && m_model ? dragHandleWidgetAt(event->position()) : nullptr;
    if (!widget) {
        event->ignore();
        return;
    }
    m_isDragging = true;
    m_draggedItem = widget->xml();
    m_draggedIndex = m_model->indexOf(m_draggedItem);
    widget->setViewState("dragging");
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
        const xml::Node copy = m_draggedItem.copy();
        m_model->removeAt(m_draggedIndex);
        m_model->append(copy);
        m_draggedItem = copy;
        m_draggedIndex = m_model->indexOf(copy);
        if (m_draggedIndex >= 0 && m_draggedIndex < int(m_widgets.size()) && m_widgets[m_draggedIndex])
            m_widgets[m_draggedIndex]->setViewState("dragging");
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
    if (!m_isDragging)
        return;
    m_isDragging = false;
    setKeepMouseGrab(false);
    for (const QPointer<AbstractWidget>& widget : m_widgets) {
        if (widget)
            widget->setViewState("normal");
    }
    m_draggedItem = {};
    m_draggedIndex = -1;
}

} // namespace vindemar
