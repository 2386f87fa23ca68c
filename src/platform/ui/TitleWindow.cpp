/*
 * Runs a pop-up window whose look comes from an exchangeable frame skin. The setters for title,
 * contents and close button keep their value in a member and hand it to the skin part if that is
 * there; handlers registered in the constructor hand the kept value over when the part arrives
 * later, so either order of calls ends the same. Style values go another way: setStyle invalidates
 * the properties, and commitProperties has layOutFrame turn the styles into frame values announced
 * by frameChanged. Drags are watched in the child event filter and end in moveBy.
 */
#include "platform/ui/TitleWindow.h"

#include "platform/core/Guard.h"
#include "platform/ui/PopUpLayer.h"

#include <QMouseEvent>

namespace vindemar {

namespace {

/// What the application's look gives every style name, unless the opener sets a value of its own.
const QVariantMap& defaultStyles()
{
    // borderVisible and borderColor have no entry, so they read as unset until an opener gives
    // them; layOutFrame counts an unset borderVisible as visible.
    static const QVariantMap styles{
        {"cornerRadius", TitleWindow::fixedRadius},
        {"dropShadowVisible", true},
        {"borderAlpha", 1.0},
    };
    return styles;
}

// Falls back when the value is unset or does not convert to a number: the text "8" reads as 8,
// while an unset value gives the fallback.
qreal number(const QVariant& value, qreal otherwise)
{
    bool isNumber = false;
    const qreal read = value.toReal(&isNumber);
    return isNumber ? read : otherwise;
}

} // namespace

TitleWindow::TitleWindow(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    setFiltersChildMouseEvents(true);
    // A touch that nothing else takes reaches it as a press of the mouse.
    setAcceptedMouseButtons(Qt::AllButtons);
    m_styles = defaultStyles();
    // The name is the one the member starts with, so setStyleName goes on only because no skin is
    // set yet; this is what gives a window without a style name its frame.
    setStyleName({});

    titleDisplay.whenAdded([this](Label& label) { label.setText(m_title); });
    contentGroup.whenAdded([this](Element&) { placeContent(); });
    closeButton.whenAdded([this](Button& button) {
        button.setVisible(m_isCloseButtonVisible);
        button.setAccessibleName(m_closeButtonName);
        button.onClicked(this, [this] { requestClose(); });
    });
    controlBarGroup.whenAdded([this](Element& group) {
        if (m_controlBarContent)
            m_controlBarContent->setParentItem(group.item());
    });
    // Takes the content out of the departing group but keeps the pointer, so that the handler
    // above can put it into the group of the next skin.
    controlBarGroup.whenRemoved([this](Element&) {
        if (m_controlBarContent)
            m_controlBarContent->setParentItem(nullptr);
    });
}

QUrl TitleWindow::frameFor(const QString& styleName)
{
    // A name that is not listed gets NoTitleWindowSkin as well, so just errorTitleWindow leads to
    // a different frame.
    static const QHash<QString, QString> frames{
        {"errorTitleWindow", "ErrorTitleWindowSkin"}, {"warningTitleWindow", "NoTitleWindowSkin"},
        {"markingTitleWindow", "NoTitleWindowSkin"},  {"feedbackTitleWindow", "NoTitleWindowSkin"},
        {"RecorderTitleWindow", "NoTitleWindowSkin"},
    };
    return QUrl(
        QString("qrc:/Vindemar/Ui/titlewindows/%1.qml").arg(frames.value(styleName, "NoTitleWindowSkin")));
}

void TitleWindow::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    if (titleDisplay)
        titleDisplay->setText(title);
    emit titleChanged();
}

void TitleWindow::setStyleName(const QString& name)
{
    if (name == m_styleName && !skin().isEmpty())
        return;
    m_styleName = name;
    setSkin(frameFor(name));
    emit styleNameChanged();
}

void TitleWindow::setContent(QQuickItem* content)
{
    if (content == m_content)
        return;
    // The old content only leaves the display: it stays a child object of the window, and is
    // deleted with it unless somebody else takes it over.
    if (m_content)
        m_content->setParentItem(nullptr);
    m_content = content;
    if (content)
        content->setParent(this);
    placeContent();
}

void TitleWindow::setControlBarContent(QQuickItem* content)
{
    if (m_controlBarContent)
        m_controlBarContent->setParentItem(nullptr);
    m_controlBarContent = content;
    if (content) {
        content->setParent(this);
        if (controlBarGroup)
            content->setParentItem(controlBarGroup->item());
    }
    // The state name carries the suffix for the control bar, so it has to be worked out again
    // whenever this content comes or goes.
    invalidateSkinState();
}

void TitleWindow::setCloseButtonName(const QString& name)
{
    m_closeButtonName = name;
    if (closeButton)
        closeButton->setAccessibleName(name);
}

void TitleWindow::setCloseButtonVisible(bool visible)
{
    m_isCloseButtonVisible = visible;
    if (closeButton)
        closeButton->setVisible(visible);
}

void TitleWindow::setStyle(const QString& name, const QVariant& value)
{
    if (m_styles.value(name) == value && m_styles.contains(name) == value.isValid())
        return;
    // An invalid value removes the name, default included: without cornerRadius, layOutFrame reads
    // a radius of 0, not 12.
    if (value.isValid())
        m_styles.insert(name, value);
    else
        m_styles.remove(name);
    emit stylesChanged();
    invalidateProperties();
}

bool TitleWindow::requestCloseFrom(const QQuickItem* item)
{
    // The search starts at the parent, so a window passed in asks the window around it and not
    // itself.
    for (QQuickItem* at = item ? item->parentItem() : nullptr; at; at = at->parentItem()) {
        if (auto* window = qobject_cast<TitleWindow*>(at)) {
            window->requestClose();
            return true;
        }
    }
    return false;
}

QString TitleWindow::getCurrentSkinState() const
{
    // Without a pop-up layer the window never counts as inactive. Being disabled outranks being
    // inactive: a disabled, covered window with a control bar is in "disabledWithControlBar".
    const bool isInactive = m_layer && !m_layer->isTopmost(this);
    const QString base = !isEnabled() ? "disabled" : isInactive ? "inactive" : "normal";
    return m_controlBarContent ? base + "WithControlBar" : base;
}

void TitleWindow::commitProperties()
{
    layOutFrame();
}

void TitleWindow::onAddedToStage()
{
    auto* layer = qobject_cast<PopUpLayer*>(parentItem());
    if (layer == m_layer)
        return;
    // The link to the former layer is cut, or its pop-ups would go on refreshing the state of a
    // window that has left it.
    if (m_layer)
        disconnect(m_layer, nullptr, this, nullptr);
    m_layer = layer;
    if (layer)
        connect(layer, &PopUpLayer::popUpsChanged, this, [this] { invalidateSkinState(); });
    invalidateSkinState();
}

void TitleWindow::layOutFrame()
{
    const bool hasControls = getCurrentSkinState().endsWith("WithControlBar");
    const QVariant borderVisible = style("borderVisible");
    // The inset is 1 only when borderVisible is set and false.
    m_frameInset = borderVisible.isValid() && !borderVisible.toBool() ? 1 : 0;
    m_isDropShadowShown = style("dropShadowVisible").toBool();

    // The radii follow the style only when it changes, so that a change of state alone leaves them be.
    const qreal radius = number(style("cornerRadius"), 0);
    // Nothing is applied before the first layout, so that one always gets through. With
    // cornerRadius 4 and a control bar it gives 12 at the top and 4 at the bottom.
    if (!m_appliedRadius || *m_appliedRadius != radius) {
        m_appliedRadius = radius;
        m_topRadius = fixedRadius;
        m_bottomRadius = hasControls ? radius : fixedRadius;
    }
    if (hasControls)
        m_bottomMaskRadius = radius;

    m_borderStrokeColor = style("borderColor").value<QColor>();
    m_borderStrokeAlpha = number(style("borderAlpha"), 1);
    emit frameChanged();
}

// Needs both the content and its group, and is called when either arrives; the later of the two
// does the work.
void TitleWindow::placeContent()
{
    if (!m_content || !contentGroup)
        return;
    QQuickItem* group = contentGroup->item();
    m_content->setParentItem(group);
    const auto fill = [this, group] {
        // The content may have been moved to another parent since, and is then no longer this
        // group's to size.
        if (m_content && m_content->parentItem() == group)
            m_content->setSize(group->size());
    };
    for (const QMetaObject::Connection& connection : m_contentFill)
        disconnect(connection);
    m_contentFill = {connect(group, &QQuickItem::widthChanged, m_content, fill),
                     connect(group, &QQuickItem::heightChanged, m_content, fill)};
    // The signals report later changes only, so the present size is applied by hand.
    fill();
}

bool TitleWindow::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    QQuickItem* area = moveArea ? moveArea->item() : nullptr;
    // The filter only watches: it returns false on every path, so controls inside the move area
    // still get their events.
    if (!area || !(item == area || area->isAncestorOf(item)))
        return false;
    guarded([&] {
        // A press or move made from a touch is a single-point event of the mouse's type, but not a
        // QMouseEvent.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Scene coordinates stay put while the window moves under the pointer; local ones
            // would shift with each step.
            m_dragFrom = static_cast<QSinglePointEvent*>(event)->scenePosition();
            break;
        case QEvent::MouseMove:
            if (m_dragFrom) {
                const QPointF at = static_cast<QSinglePointEvent*>(event)->scenePosition();
                moveBy(at - *m_dragFrom);
                // Each step starts where the last one ended: a press at (100, 50) and moves to
                // (110, 55) and (115, 55) shift the window by (10, 5), then (5, 0).
                m_dragFrom = at;
            }
            break;
        case QEvent::MouseButtonRelease:
        // Losing the grab to another item ends the drag too, as no release may follow.
        case QEvent::UngrabMouse:
            m_dragFrom.reset();
            break;
        default:
            break;
        }
    });
    return false;
}

void TitleWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TitleWindow::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void TitleWindow::moveBy(const QPointF& distance)
{
    QRectF bounds(position() + distance, size());
    // Listeners get the rectangle by reference and can change it before it is used; only its top
    // left corner counts, so a changed size has no effect.
    emit moving(bounds);
    if (m_layer)
        m_layer->forgetCentring(this);
    setPosition(bounds.topLeft());
}

} // namespace vindemar
