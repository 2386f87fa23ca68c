/*
 * Places live controls in the flow of a rich-text page: gaps for typing, drop targets, choice
 * lists, and audio and video players. An element reserves its room in the text, through
 * transparent characters or an object size, and createComponent makes the item that belongs there;
 * removeComponent discards it later, so several callbacks check that their item is still the
 * current one. A gap's answer may be typed, dropped or set by the program, and m_committed and
 * m_shownAnswer help decide what is reported through mirror. A dropped answer also keeps its
 * source word, which is freed when the answer leaves.
 */
#include "richtext/ComponentElements.h"

#include "media/AudioPlayer.h"
#include "media/MovieLoader.h"
#include "media/MovraVideoPlayer.h"
#include "platform/core/DeploymentSettings.h"
#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "platform/core/Number.h"
#include "platform/ui/DragManager.h"
#include "platform/ui/NextFrame.h"
#include "richtext/RenderFlow.h"
#include "richtext/SoftKeyboard.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRandomGenerator>

namespace vindemar::richtext {

namespace {

// Creates the root item of a QML file and hands it to the caller without a parent. A file that
// fails to load, or whose root is not a visual item, ends in an Error that carries the QML
// engine's own message.
QQuickItem* makeFromQml(QQmlEngine& engine, const char* url)
{
    QQmlComponent component(&engine, QUrl(QString::fromLatin1(url)));
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item)
        throw Error("Cannot make the control " + QString::fromLatin1(url) + ": " + component.errorString());
    // Without this the QML engine's garbage collector could delete an item that has no parent
    // while C++ still points at it.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

// Makes a dragged word available again by taking its two marks off: a class of "word used
// disabled" becomes "word". The word's own flow is laid out again, which need not be the flow of
// the gap that held it.
void freeSource(const xml::Node& node, const textflow::FlowElementPtr& element)
{
    QStringList classes = node.attribute("class").split(' ', Qt::SkipEmptyParts);
    classes.removeAll("disabled");
    classes.removeAll("used");
    node.setAttribute("class", classes.join(' '));
    if (!element)
        return;
    textflow::FlowTree::invalidate(*element);
    auto* flow = dynamic_cast<FloatableTextFlow*>(element->getTextFlow());
    if (flow && flow->renderFlow)
        flow->renderFlow->relayout();
}

/// Keeps room below a scroller's content for the soft keyboard and scrolls the field above it. The room
/// is the keyboard's own height where the input method tells it, else half the window less 80.
void raiseAbove(QQuickItem& scroller, QQuickItem& field, const QRectF& keyboard)
{
    QQuickWindow* window = field.window();
    if (!window)
        return;
    // In a window 800 high with no known keyboard height this is 800 / 2 - 80 = 320. A window
    // lower than 160 would give a negative number, hence the clamps to 0 where it is used.
    const qreal covered = keyboard.height() > 0 ? keyboard.height() : window->height() / 2.0 - 80;
    scroller.setProperty("bottomMargin", std::max(0.0, covered));
    const QRectF onScreen = field.mapRectToScene(QRectF(0, 0, field.width(), field.height()));
    const qreal top = scroller.mapToScene(QPointF(0, 0)).y();
    const qreal visibleBottom = std::min(top + scroller.height(), window->height() - std::max(0.0, covered));
    const qreal contentY = scroller.property("contentY").toDouble();
    const qreal margin = 8;
    qreal wanted = contentY;
    // With the visible bottom at 480 and the field ending at 500, the content moves up by 500 + 8
    // - 480 = 28.
    if (onScreen.bottom() + margin > visibleBottom)
        wanted = contentY + onScreen.bottom() + margin - visibleBottom;
    // Tested last so that it wins: a field too tall for the visible strip shows its top rather
    // than its bottom.
    if (onScreen.top() - margin < top)
        wanted = contentY - (top - onScreen.top() + margin);
    // A flickable's content may start at an origin other than 0, so that origin is the lower
    // limit.
    if (wanted != contentY)
        scroller.setProperty("contentY", std::max(scroller.property("originY").toDouble(), wanted));
}

} // namespace

/// Starts a drag of a drop target's answer when a press on it moves, and keeps the scroller around it
/// still until the release.
class DragOutFilter : public QObject {
public:
    DragOutFilter(std::weak_ptr<textflow::FlowElement> element, QObject* parent)
        : QObject(parent)
        , m_element(std::move(element))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The field may outlive its element until its deferred deletion, so the element is held
        // weakly. The static cast relies on InputElement::createComponent being the one place that
        // installs this filter.
        auto self = std::static_pointer_cast<InputElement>(m_element.lock());
        return self && self->filterDragOut(event);
    }

private:
    std::weak_ptr<textflow::FlowElement> m_element;
};

// Gives null while the element is in no flow, or in one that is not being rendered; callers must
// check for it.
RenderFlow* IComponentElement::holder()
{
    auto* root = element().getTextFlow();
    auto* flow = dynamic_cast<FloatableTextFlow*>(root);
    return flow ? flow->renderFlow : nullptr;
}

void IComponentElement::removeComponent()
{
    if (m_component) {
        // Unparenting takes the control off the page at once, while deleteLater lets a signal
        // handler of that same control finish first. Clearing the pointer makes late signals from
        // the old control fail their comparison with m_component.
        m_component->setParentItem(nullptr);
        m_component->deleteLater();
    }
    m_component = nullptr;
}

TextComponentElement::TextComponentElement(const QString& typeName)
    : FlowElement(Kind::Span, typeName)
{
    // The characters are laid out but not seen, so they reserve width under the control, and the
    // gap is not broken across two lines.
    ownFormat.insert("textAlpha", "0");
    ownFormat.insert("breakOpportunity", "none");
}

void TextComponentElement::setEnabled(bool enabled)
{
    // The enabled state lives in the control alone, so there would be nowhere to keep it before
    // createComponent has run.
    if (!m_component)
        throw Error("The control of a gap must exist before it is enabled");
    m_component->setEnabled(enabled);
}

std::optional<QRectF> TextComponentElement::getElementBounds() const
{
    auto* flow = dynamic_cast<FloatableTextFlow*>(getTextFlow());
    if (!flow || !flow->renderFlow)
        return std::nullopt;
    const QRectF bounds = flow->renderFlow->boundsOf(*this);
    // A null rectangle means that the layout has given the element no place, which is told apart
    // from a real position.
    if (bounds.isNull())
        return std::nullopt;
    // Rounds halves upwards on both sides of zero: 10.5 becomes 11 and -2.5 becomes -2, where
    // std::round would give -3.
    return QRectF(std::floor(bounds.x() + 0.5), std::floor(bounds.y() + 0.5),
                  std::floor(bounds.width() + 0.5), std::floor(bounds.height() + 0.5));
}

InputElement::InputElement()
    : TextComponentElement("input")
{
    ownFormat.insert("minWidth", QString::number(MIN_WIDTH));
}

void InputElement::setType(const QString& type)
{
    if (type != TYPE_TEXT && type != TYPE_BUTTON && type != TYPE_DROPTARGET)
        throw Error("Illegal type '" + type + "' for InputElement");
    // The type can be set once, and setting the same type again throws too. Since createComponent
    // fills in an empty type, a call after it is also too late.
    if (!m_type.isEmpty())
        throw Error("It is not allowed to change the type on an existing input element");
    m_type = type;
}

void InputElement::setShowHint(bool show)
{
    if (show == m_showHint)
        return;
    m_showHint = show;
    emit dispatcher.propertyChange(QStringLiteral("showHint"));
}

void InputElement::setGapText(const QString& text)
{
    // Only stored here: the new gap text replaces the element's characters at the next setText.
    m_gapText = text;
    changed();
}

// Chooses the characters that size the gap. With the chrome hidden a stored value wins, then a
// fixed gap text, and in both cases the argument is ignored. Otherwise the argument is followed by
// the padding: "cat" with a padding of 3 becomes "cat___".
void InputElement::setText(const QString& text)
{
    if (m_hideChrome && !m_value.isEmpty())
        return FlowElement::setText(m_value);
    if (!m_gapText.isEmpty())
        return FlowElement::setText(m_gapText);
    const int underscores = m_gapAfterPadding > 0 ? int(m_gapAfterPadding) : 0;
    // With nothing to keep room for, a character still holds the gap's least width.
    const QString room = text + QString(underscores, '_');
    FlowElement::setText(room.isEmpty() ? QString(QChar::Nbsp) : room);
}

void InputElement::setHideChrome(bool hide)
{
    m_hideChrome = hide;
    // The flag must be set before this call, because setText reads it to choose between the value
    // and the padded text.
    setText(m_value);
    ownFormat.insert("textAlpha", hide ? "1" : "0");
    // Words shown as plain text keep their own width.
    if (hide)
        ownFormat.remove("minWidth");
    else
        ownFormat.insert("minWidth", QString::number(MIN_WIDTH));
    changed();
}

void InputElement::setValue(const QString& value)
{
    m_value = value;
    // Raised while the control's text is changed by the program, so that a focus change in between
    // is not reported as the learner's commit.
    m_disableValueCommitEvent = true;
    // An empty value is stored but does not clear the control or the text. A value set before the
    // control exists is also just stored, and updateControl brings it in at the end of
    // createComponent.
    if (!value.isEmpty() && m_component) {
        m_component->setProperty("text", value);
        m_committed = value;
        setText(value);
    }
    m_disableValueCommitEvent = false;
}

void InputElement::showAnswer(const QString& value)
{
    setValue(value);
    // Remembered so that leaving the field with this answer still in it does not count as the
    // learner's own entry.
    m_shownAnswer = value;
}

std::optional<QString> InputElement::enteredValue() const
{
    // No value at all means that there is no control to ask or that the type takes no entry; an
    // empty string means a gap left blank.
    if (!m_component || (m_type != TYPE_TEXT && m_type != TYPE_DROPTARGET))
        return std::nullopt;
    return m_component->property("text").toString();
}

void InputElement::dragDrop(const xml::Node& node, const textflow::FlowElementPtr& element,
                            const QString& text)
{
    if (node) {
        // The earlier word is freed only when a different one takes its place. Dropping the same
        // word again must leave its marks alone, since it is still in use here.
        if (m_droppedNode && m_droppedElement && m_droppedNode != node)
            freeSource(m_droppedNode, m_droppedElement);
        m_droppedNode = node;
        m_droppedElement = element;
    }
    if (!text.isEmpty()) {
        setValue(text);
        updateControl();
        // Goes past InputElement::setText, which could add padding or put the gap text instead.
        // The element's text must be the bare answer, because filterDragOut hands it on as the
        // dragged text.
        FlowElement::setText(text);
    }
}

// Puts the learner's answer back after showAnswer. With a source node it counts as a drop again;
// without one the present source is freed and the value is written directly, since setValue would
// leave the control unchanged for an empty value.
void InputElement::takeBackShownAnswer(const QString& value, const xml::Node& node,
                                       const textflow::FlowElementPtr& element)
{
    m_shownAnswer.reset();
    // Taken out and cleared in one step, so that the next keepRoomForLearner remembers afresh.
    const std::optional<QString> room = std::exchange(m_learnersRoom, std::nullopt);
    if (node) {
        dragDrop(node, element, value);
        // dragDrop has just resized the element to the bare answer, so the remembered room has to
        // go in after it.
        if (room)
            FlowElement::setText(*room);
        return;
    }
    if (m_droppedNode)
        freeSource(m_droppedNode, m_droppedElement);
    m_droppedNode = {};
    m_droppedElement = nullptr;
    m_value = value;
    m_committed = value;
    if (m_component)
        m_component->setProperty("text", value);
    // An emptied typed gap keeps its room for the answers; a drop target goes back to its own.
    if (room)
        FlowElement::setText(*room);
    else if (!value.isEmpty() || m_type == TYPE_DROPTARGET)
        setText(value);
}

void InputElement::keepRoomForLearner()
{
    // The first call wins: a second one, made while an answer is shown, would remember that
    // answer's room instead of the learner's.
    if (!m_learnersRoom)
        m_learnersRoom = text();
}

void InputElement::createComponent(QQmlEngine& engine)
{
    if (m_type.isEmpty())
        m_type = TYPE_TEXT;
    if (m_type == TYPE_BUTTON)
        throw Error("Button type not yet implemented");
    QQuickItem* field =
        makeFromQml(engine, tabletSkin ? "qrc:/Vindemar/RichText/tablet/ExerciseTextInputSkin.qml"
                                       : "qrc:/Vindemar/RichText/ExerciseTextInputSkin.qml");
    m_component = field;
    field->setProperty("readOnly", m_type == TYPE_DROPTARGET);
    // The callbacks below capture this as well, and may use it only after the weak pointer shows
    // that the element is alive.
    const std::weak_ptr<FlowElement> self = weak_from_this();
    if (m_type == TYPE_TEXT) {
        // Enter commits what was typed; leaving the field commits it too when Enter did not.
        auto* commit = new SignalRelay(
            [this, self, field] {
                if (!self.expired() && field == m_component)
                    commitTyped(true);
            },
            field);
        // Connected by name, as the field is known here only as a QQuickItem. Slots run in the
        // order of their connection, so this commit comes before the relay below moves the focus;
        // the focus loss then finds the text already committed.
        QObject::connect(field, SIGNAL(accepted()), commit, SLOT(fire()));
    }
    // Enter gives the focus to the scroller remembered with the keyboard, which closes the keyboard and
    // leaves the page where it is; without one it goes on to the next control.
    auto* enter = new SignalRelay(
        [this, self, field] {
            if (self.expired())
                return;
            if (m_scroller) {
                m_scroller->forceActiveFocus(Qt::OtherFocusReason);
                return;
            }
            // The focus chain is a ring, so a field that is alone in it gets itself back.
            if (QQuickItem* next = field->nextItemInFocusChain(true); next && next != field)
                next->forceActiveFocus(Qt::TabFocusReason);
        },
        field);
    QObject::connect(field, SIGNAL(accepted()), enter, SLOT(fire()));
    if (m_type == TYPE_TEXT) {
        SoftKeyboard* keyboard = &SoftKeyboard::current();
        auto follow = [this, self, field, keyboard] {
            if (self.expired() || field != m_component || !field->window())
                return;
            QQuickItem* scroller = ScrollerHold::around(field);
            if (!scroller)
                return;
            // Kept for later: Enter gives the focus to it, and the move to the marking window
            // takes its bottom margin away.
            m_scroller = scroller;
            if (keyboard->isVisible() && field->hasActiveFocus()) {
                raiseAbove(*scroller, *field, keyboard->rectangle());
                return;
            }
            // The keyboard is up for some other field. Every typed gap listens to the same
            // keyboard, so this one must leave the margin to the field that has the focus.
            if (keyboard->isVisible())
                return;
            // Dismissed, or the focus went to nothing that types: the room goes. Focus that moved on to
            // another field keeps it, since the keyboard comes back at once.
            QQuickItem* focused = field->window()->activeFocusItem();
            const bool toAnotherField = focused && focused != field && focused->inherits("QQuickTextInput");
            if (!toAnotherField)
                scroller->setProperty("bottomMargin", 0);
        };
        connectGuarded(keyboard, &SoftKeyboard::visibleChanged, field, follow);
        connectGuarded(keyboard, &SoftKeyboard::rectangleChanged, field, [keyboard, follow] {
            // A change of rectangle while the keyboard is hidden is passed over, because follow
            // would take it for a dismissal and remove the room.
            if (keyboard->isVisible())
                follow();
        });
        // A field that takes the focus while the keyboard is already up is brought into view as well.
        connectGuarded(field, &QQuickItem::activeFocusChanged, field, [keyboard, follow](bool focused) {
            if (focused && keyboard->isVisible())
                follow();
        });
    }
    if (m_type == TYPE_DROPTARGET) {
        const std::weak_ptr<FlowElement> weak = weak_from_this();
        // Accepts drags that carry a text. The element is held weakly because the callback is
        // handed to the drag manager and must do nothing once the element has gone.
        DragManager::instance().addTarget(
            field, {[](const DragData& data) { return data.contains("text"); },
                    [weak](const DragData& data) {
                        if (auto self = std::static_pointer_cast<InputElement>(weak.lock()))
                            self->onDragDrop(data);
                    }});
        // The filter is the field's child, so it is destroyed together with the field.
        field->installEventFilter(new DragOutFilter(weak, field));
    }
    connectGuarded(field, &QQuickItem::activeFocusChanged, &mirror, [this, field](bool focused) {
        if (focused || field != m_component)
            return;
        // The marking window covers the page, so the room kept for the keyboard goes with it.
        QQuickItem* taking = field->window() ? field->window()->activeFocusItem() : nullptr;
        // The button is recognised by its label, so this literal must agree with the text that the
        // button shows.
        if (m_type == TYPE_TEXT && m_scroller && taking && taking->inherits("QQuickAbstractButton")
            && taking->property("text").toString() == QLatin1String("Marking"))
            m_scroller->setProperty("bottomMargin", 0);
        // A drop target tells of its answer only when one is dropped or dragged out.
        if (m_type != TYPE_TEXT || m_disableValueCommitEvent)
            return;
        // An answer that the program put in and nobody edited is not the learner's. An empty
        // optional equals no string, not even an empty one, so without a shown answer a blank
        // field still gets past this test.
        if (m_shownAnswer == field->property("text").toString())
            return;
        m_shownAnswer.reset();
        // The commit is skipped when the text has not changed, but focusLost goes out either way.
        commitTyped(false);
        emit mirror.focusLost();
    });
    updateControl();
}

void InputElement::commitTyped(bool evenUnchanged)
{
    const QString typed = m_component ? m_component->property("text").toString() : QString();
    // Typing "cat" and pressing Enter commits it; leaving the field afterwards compares "cat" with
    // "cat" and stays silent. Enter asks for the commit even unchanged, so pressing it twice
    // reports twice.
    if (m_disableValueCommitEvent || (!evenUnchanged && typed == m_committed))
        return;
    m_committed = typed;
    emit mirror.valueCommitted();
}

void InputElement::onDragDrop(const DragData& data)
{
    // Reads one entry of the drag data. any_cast matches the exact type, so a text stored as
    // anything but a QString gives the fallback, and dragDrop then leaves that side as it is.
    auto take = [&data]<typename T>(const char* format, T fallback) {
        const std::any value = data.value(format);
        const T* held = std::any_cast<T>(&value);
        return held ? *held : fallback;
    };
    dragDrop(take("node", xml::Node()), take("flowElement", textflow::FlowElementPtr()),
             take("text", QString()));
    if (data.contains("text")) {
        if (RenderFlow* flow = holder())
            flow->relayout();
        // A drop target is not reported when its field loses the focus, so a drop sends the same
        // signal itself.
        emit mirror.focusLost();
    }
}

bool InputElement::filterDragOut(QEvent* event)
{
    QQuickItem* field = m_component;
    // Without a dropped answer there is nothing to drag out, and the events go on to the field
    // untouched.
    if (!field || !m_droppedNode)
        return false;
    const std::optional<QPointF> at = pointerScenePosition(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_pressedAt = at;
        // The scroller must not take the gesture for a flick. The hold ends at the release or in
        // onDragComplete, whichever path the press takes.
        m_dragHold.hold(ScrollerHold::around(field));
        event->accept();
        return true;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate: {
        // A move of 5 across and 2 down adds up to 7 and is still a press; 5 and 3 make 8 and
        // start the drag. Moves that belong to a press are swallowed, others pass on.
        if (!m_pressedAt || !at || (*at - *m_pressedAt).manhattanLength() < 8)
            return m_pressedAt.has_value();
        // Cleared before the drag begins, so that further moves cannot start a second one.
        m_pressedAt.reset();
        const QImage picture = dragPicture();
        const std::weak_ptr<FlowElement> weak = weak_from_this();
        DragManager::instance().doDrag(
            field, {{"text", text()}, {"node", m_droppedNode}, {"flowElement", m_droppedElement}}, picture,
            [weak](QQuickItem* target) {
                if (auto self = std::static_pointer_cast<InputElement>(weak.lock()))
                    self->onDragComplete(target);
            });
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        m_pressedAt.reset();
        m_dragHold.release();
        return false;
    default:
        return false;
    }
}

QImage InputElement::dragPicture()
{
    // What the page shows of the answer, a little wider and taller than its text.
    const QRectF bounds =
        getElementBounds().value_or(QRectF(0, 0, 40, 20)).translated(-2, -1).adjusted(0, 0, 0, 1);
    RenderFlow* flow = holder();
    QQuickWindow* window = m_component ? m_component->window() : nullptr;
    if (flow && window) {
        const QImage shot = window->grabWindow();
        const qreal ratio = shot.devicePixelRatio();
        const QRectF scene = flow->mapRectToScene(bounds);
        // The screenshot is in device pixels: at a ratio of 2 a place of 40 by 21 at (100, 50) is
        // cut out as 80 by 42 at (200, 100), and scaled back to 40 by 21 below.
        const QRect cut = QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect();
        if (!shot.isNull() && shot.rect().intersects(cut)) {
            QImage picture = shot.copy(cut);
            // With the ratio at 1, a pixel of the scaled picture counts as one unit of the page.
            picture.setDevicePixelRatio(1);
            return picture.scaled(bounds.size().toSize().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation);
        }
    }
    // Used when there is no window or the place lies outside the screenshot: a half-transparent
    // block of the same size. At least one pixel each way keeps the image from being null.
    QImage picture(bounds.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0xd9, 0xa2, 0x1b, 0x60));
    return picture;
}

void InputElement::onDragComplete(QQuickItem* target)
{
    m_dragHold.release();
    // Dropped back on its own field, the answer stays. A null target or any other one takes it out
    // of this gap and frees its source.
    if (target && target == m_component)
        return;
    if (m_droppedNode)
        freeSource(m_droppedNode, m_droppedElement);
    m_droppedNode = {};
    m_droppedElement = nullptr;
    setText(QString());
    m_value.clear();
    if (m_component)
        m_component->setProperty("text", QString());
    if (RenderFlow* flow = holder()) {
        flow->relayout();
        emit flow->flowElementUnmarked(this);
    }
    emit mirror.focusLost();
}

void InputElement::updateControl()
{
    // An empty value leaves the control as it is. Recording the text as committed keeps the next
    // loss of focus from reporting it as typed.
    if (m_component && !m_value.isEmpty()) {
        m_component->setProperty("text", m_value);
        m_committed = m_value;
    }
}

SelectElement::SelectElement()
    : TextComponentElement("select")
{
}

xml::Node SelectElement::selectedItem() const
{
    if (!m_component)
        return {};
    const int index = m_component->property("currentIndex").toInt();
    // The index counts in the shuffled order on screen, so it is looked up in m_shown and not in
    // options. Nothing chosen, at -1, gives an empty node.
    return index >= 0 && index < m_shown.size() ? m_shown[index] : xml::Node();
}

void SelectElement::setSelectedItem(const xml::Node& option)
{
    if (m_component)
        m_component->setProperty("currentIndex", int(m_shown.indexOf(option)));
}

void SelectElement::createComponent(QQmlEngine& engine)
{
    QString longest;
    for (const xml::Node& option : options) {
        if (option.text().size() > longest.size())
            longest = option.text();
    }
    // The hidden text reserves the list's width: "fig" and "apple" give "apple____.". Length is
    // counted in characters, and the first of equally long options is taken.
    setText(longest + "____.");
    // The wheel reports a choice at every close.
    QQuickItem* list = makeFromQml(engine, touchWheel ? "qrc:/Vindemar/RichText/SpinnerDropDownList.qml"
                                                      : "qrc:/Vindemar/RichText/ExerciseDropDownList.qml");
    m_component = list;
    // Shuffled in place: each place from the last down swaps with one at or before it.
    m_shown = options;
    for (qsizetype i = m_shown.size() - 1; i > 0; --i)
        m_shown.swapItemsAt(i, QRandomGenerator::global()->bounded(int(i + 1)));
    QStringList labels;
    for (const xml::Node& option : m_shown)
        labels.append(option.text());
    list->setProperty("model", labels);
    list->setProperty("currentIndex", -1);
    // Connected after the model and the index are set, so that the set-up itself is not passed on
    // as a choice.
    QObject::connect(list, SIGNAL(changed()), &mirror, SIGNAL(changed()));
}

ImageComponentElement::ImageComponentElement(const QString& typeName)
    : FlowElement(Kind::Image, typeName)
{
}

std::optional<QRectF> ImageComponentElement::getElementBounds() const
{
    auto* flow = dynamic_cast<FloatableTextFlow*>(getTextFlow());
    if (!flow || !flow->renderFlow)
        return std::nullopt;
    QRectF bounds = flow->renderFlow->boundsOf(*this);
    if (bounds.isNull())
        return std::nullopt;
    return bounds;
}

// Callers set objectSize first, since the layout started here works with the new size. Before the
// element is in a rendered flow there is nothing to lay out.
void ImageComponentElement::fireElementSizeChanged()
{
    changed();
    auto* flow = dynamic_cast<FloatableTextFlow*>(getTextFlow());
    if (flow && flow->renderFlow)
        flow->renderFlow->relayout();
}

AudioElement::AudioElement()
    : ImageComponentElement("audio")
{
}

void AudioElement::setType(const QString& newType)
{
    if (newType == type)
        return;
    type = newType;
    emit dispatcher.propertyChange(QStringLiteral("type"));
}

void AudioElement::setPlayComponentEnable(bool enable)
{
    // The cast gives null when there is no player yet, and the call then has no effect.
    if (auto* player = qobject_cast<AudioPlayer*>(m_component.data()))
        player->setPlayComponentEnable(enable);
}

void AudioElement::createComponent(QQmlEngine&)
{
    auto* player = new AudioPlayer();
    m_component = player;
    player->setSrc(src);
    player->setControls(controls);
    player->setAutoplay(autoplay);
    // The line makes room for the player once its skin has given it a size.
    connectGuarded(player, &QQuickItem::implicitHeightChanged, player, [this, player] {
        if (player != m_component || player->implicitWidth() <= 0)
            return;
        const QSizeF size(player->implicitWidth(), player->implicitHeight());
        // An unchanged size stops here, so that the layout is not run again for nothing.
        if (objectSize == size)
            return;
        objectSize = size;
        fireElementSizeChanged();
    });
}

VideoElement::VideoElement()
    : ImageComponentElement("video")
{
}

bool VideoElement::isOutsideService(const QString& address)
{
    // By the address's host, that host or one below it; not by text anywhere in the address.
    const QString host = QUrl(address).host().toLower();
    const QString hosts = DeploymentSettings::current().value("video", "embedHosts");
    for (QString each :
         (hosts.isEmpty() ? QString("youtube.com,vimeo.com") : hosts).split(',', Qt::SkipEmptyParts)) {
        each = each.trimmed().toLower();
        if (each.startsWith("www."))
            each = each.mid(4);
        if (!each.isEmpty() && (host == each || host.endsWith('.' + each)))
            return true;
    }
    return false;
}

void VideoElement::createComponent(QQmlEngine&)
{
    // A percentage becomes NaN, which fails the isfinite tests below and so counts as no given
    // size.
    const double givenWidth = width.endsWith('%') ? NaN : toNumber(width);
    const double givenHeight = height.endsWith('%') ? NaN : toNumber(height);
    if (isOutsideService(src)) {
        auto* loader = new MovieLoader();
        m_component = loader;
        // A width of 320.7 becomes 320, and each side falls back on its own: a missing height
        // beside it still becomes 300.
        const double w = std::isfinite(givenWidth) && givenWidth > 0 ? std::floor(givenWidth) : 400;
        const double h = std::isfinite(givenHeight) && givenHeight > 0 ? std::floor(givenHeight) : 300;
        loader->setSize(QSizeF(w, h));
        objectSize = QSizeF(w, h);
        const bool play = autoPlay;
        connectGuarded(loader, &MovieLoader::ready, loader, [loader, w, h, play] {
            loader->setSize(w, h);
            if (play)
                loader->playVideo();
        });
        loader->load(QUrl(src));
        fireElementSizeChanged();
        return;
    }
    auto* player = new MovraVideoPlayer();
    m_component = player;
    if (src.contains("rtmp")) {
        // A stream from the streaming server, whatever else the address says; it plays at once.
        const DeploymentSettings& settings = DeploymentSettings::current();
        const QString server = settings.value("video", "streamServer");
        const QString stream = settings.value("video", "streamName");
        player->setSource(QString(server + '/' + stream));
        callNextFrame(player, [player] { player->play(); });
    } else {
        player->setSource(src);
    }
    player->setAutoPlay(autoPlay);
    // Captures the sizes by value, because it runs again long after createComponent has returned.
    auto sizeToGiven = [player, givenWidth, givenHeight] {
        // A side in pixels is the element's; an automatic or percentage side is the player's own.
        player->setWidth(std::isfinite(givenWidth) && givenWidth > 0 ? givenWidth : player->implicitWidth());
        player->setHeight(std::isfinite(givenHeight) && givenHeight > 0 ? givenHeight
                                                                        : player->implicitHeight());
        player->update();
    };
    if (std::isfinite(givenWidth) && givenWidth > 0)
        player->setWidth(givenWidth);
    if (std::isfinite(givenHeight) && givenHeight > 0)
        player->setHeight(givenHeight);
    // Played to its end, it pauses at its next ready state rather than playing on.
    connectGuarded(player, &MovraVideoPlayer::complete, player, [player] { player->setEndVideo(true); });
    const bool noFullScreen = fullScreenDisabled;
    // The handle is shared by all copies of the callback below, so a change of window can end the
    // connection made for the window before it.
    auto shown = std::make_shared<QMetaObject::Connection>();
    connectGuarded(player, &QQuickItem::windowChanged, player,
                   [player, noFullScreen, sizeToGiven, shown](QQuickWindow* window) {
                       if (noFullScreen) {
                           // The button belongs to the player's skin and may not exist yet, so it
                           // is looked for a frame later.
                           callNextFrame(player, [player] {
                               if (player->fullScreenButton)
                                   player->fullScreenButton->setEnabled(false);
                           });
                       }
                       // Comes before the test for a null window, so that a player taken out of
                       // its window stops listening to it too. Disconnecting the empty first
                       // handle does nothing.
                       QObject::disconnect(*shown);
                       if (!window)
                           return;
                       // Coming back from full screen, the player takes its place in the text again.
                       auto was = std::make_shared<QWindow::Visibility>(window->visibility());
                       *shown = connectGuarded(window, &QWindow::visibilityChanged, player,
                                               [was, sizeToGiven](QWindow::Visibility now) {
                                                   // The signal tells only the new state, so the
                                                   // earlier one is kept to recognise the step out of
                                                   // full screen.
                                                   const bool left = *was == QWindow::FullScreen
                                                                     && now != QWindow::FullScreen;
                                                   *was = now;
                                                   if (left)
                                                       sizeToGiven();
                                               });
                   });
}

} // namespace vindemar::richtext
