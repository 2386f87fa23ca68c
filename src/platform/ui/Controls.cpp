/*
 * Drives the controls of a skin that are known only as QObjects, through the names of their
 * properties and signals. Where a wrapper's wrap() is defined here, it tests no more than what
 * marks the kind of control. After that, values go through read() and write(), and signals through
 * onSignal() or, for a list's rows, connectRows(). A member that is missing when written or
 * connected to is reported to SkinContract at that call.
 */
#include "platform/ui/Controls.h"

#include "platform/core/Guard.h"
#include "platform/ui/SkinContract.h"

#include <QMetaMethod>
#include <QQuickItem>

namespace vindemar {

namespace {

/// Turns a signal of a skin's control, known only by name, into a call of ours.
class Relay : public QObject {
    Q_OBJECT

public:
    // The receiver becomes the parent, so the relay goes with it and the function cannot run for a
    // receiver that is gone.
    Relay(QObject* receiver, std::function<void()> function)
        : QObject(receiver)
        , m_function(std::move(function))
    {
    }

public slots:
    void fire() { guarded(m_function); }

private:
    std::function<void()> m_function;
};

/// The same for the signals by which a list's rows ask for something.
class RowRelay : public QObject {
    Q_OBJECT

public:
    RowRelay(QObject* receiver, std::function<void(const QString&, int)> onRequest,
             std::function<void(int, int)> onMove)
        : QObject(receiver)
        , m_onRequest(std::move(onRequest))
        , m_onMove(std::move(onMove))
    {
    }

public slots:
    void request(const QString& kind, int row)
    {
        guarded([&] {
            if (m_onRequest)
                m_onRequest(kind, row);
        });
    }
    void move(int from, int to)
    {
        guarded([&] {
            if (m_onMove)
                m_onMove(from, to);
        });
    }

private:
    std::function<void(const QString&, int)> m_onRequest;
    std::function<void(int, int)> m_onMove;
};

// Takes over the relay: it is deleted here when the list lacks the signal, and otherwise goes with
// the list or its receiver, whichever ends first.
void connectRows(QObject* list, const char* signal, QObject* relay, const char* slot)
{
    const QMetaObject* type = list->metaObject();
    // The whole signature has to match: a rowRequest that declares its row as a real is
    // rowRequest(QString,double) and counts as missing.
    const int index = type->indexOfSignal(QMetaObject::normalizedSignature(signal));
    if (index < 0) {
        SkinContract::breach(QStringLiteral("%1 has no signal %2").arg(SkinContract::describe(list), signal));
        delete relay;
        return;
    }
    const QMetaMethod method =
        relay->metaObject()->method(relay->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot)));
    QObject::connect(list, type->method(index), relay, method);
    QObject::connect(list, &QObject::destroyed, relay, &QObject::deleteLater);
}

} // namespace

QQuickItem* Control::item() const
{
    return qobject_cast<QQuickItem*>(m_object);
}

bool Control::isVisible() const
{
    // An Item reports its effective visibility: false while a parent is hidden, even after
    // setVisible(true). Without an object the empty variant reads as false too.
    return read("visible").toBool();
}

void Control::setVisible(bool visible)
{
    write("visible", visible);
}

bool Control::isEnabled() const
{
    return read("enabled").toBool();
}

void Control::setEnabled(bool enabled)
{
    write("enabled", enabled);
}

void Control::setAccessibleName(const QString& name)
{
    // The property is optional for a skin, so its absence is passed over here; write() would
    // report it.
    if (m_object && m_object->metaObject()->indexOfProperty("accessibleName") >= 0)
        write("accessibleName", name);
}

void Control::focus()
{
    if (QQuickItem* target = item())
        target->forceActiveFocus(Qt::OtherFocusReason);
}

// Places the control now and again whenever it or its parent changes size. A word other than those
// tested leaves that axis as it is, and the insets do not count for "center".
void Control::alignInParent(const QString& horizontal, const QString& vertical, double horizontalInset,
                            double verticalInset)
{
    QQuickItem* target = item();
    if (!target || !target->parentItem())
        return;
    // The parent is fetched anew on each run, since the control may have lost it by then. In a
    // parent 200 wide, a control 50 wide with an inset of 10 gets x 75 for center, 10 for left and
    // 140 for right.
    const auto place = [target, horizontal, vertical, horizontalInset, verticalInset] {
        const QQuickItem* parent = target->parentItem();
        if (!parent)
            return;
        if (horizontal == "center")
            target->setX((parent->width() - target->width()) / 2);
        else if (horizontal == "left")
            target->setX(horizontalInset);
        else if (horizontal == "right")
            target->setX(parent->width() - target->width() - horizontalInset);
        if (vertical == "center")
            target->setY((parent->height() - target->height()) / 2);
        else if (vertical == "top")
            target->setY(verticalInset);
        else if (vertical == "bottom")
            target->setY(parent->height() - target->height() - verticalInset);
    };
    for (QQuickItem* sized : {target, target->parentItem()}) {
        // The control is the context object, so the connections end with it and the captured
        // pointer stays valid. Placing changes only the position and so cannot set itself off.
        QObject::connect(sized, &QQuickItem::widthChanged, target, place);
        QObject::connect(sized, &QQuickItem::heightChanged, target, place);
    }
    place();
}

QVariant Control::read(const char* property) const
{
    // A property that does not exist gives the same empty variant as no object, and no breach, so
    // a mistyped name reads as false, 0 or an empty text.
    return m_object ? m_object->property(property) : QVariant();
}

void Control::write(const char* property, const QVariant& value)
{
    if (!m_object)
        return;
    // A property that the control lacks would be made as a dynamic one, which nothing shows.
    if (m_object->metaObject()->indexOfProperty(property) < 0)
        SkinContract::breach(
            QStringLiteral("%1 has no property %2").arg(SkinContract::describe(m_object), property));
    else if (!m_object->setProperty(property, value))
        SkinContract::breach(QStringLiteral("%1 refused the value %2 of its property %3")
                                 .arg(SkinContract::describe(m_object), value.toString(), property));
}

// Nothing is returned to disconnect by: the function stays until the receiver or the control is
// destroyed, and a second call adds another beside it.
void Control::onSignal(const char* signature, QObject* receiver, std::function<void()> function) const
{
    if (!m_object)
        return;
    const QMetaObject* type = m_object->metaObject();
    const int index = type->indexOfSignal(QMetaObject::normalizedSignature(signature));
    if (index < 0) {
        SkinContract::breach(
            QStringLiteral("%1 has no signal %2").arg(SkinContract::describe(m_object), signature));
        return;
    }
    // Made only once the signal is known to exist, so the early returns leave no relay behind.
    auto* relay = new Relay(receiver, std::move(function));
    const QMetaMethod fire = relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()"));
    QObject::connect(m_object, type->method(index), relay, fire);
    // The relay goes with the control as well as with the receiver.
    QObject::connect(m_object, &QObject::destroyed, relay, &QObject::deleteLater);
}

std::optional<Element> Element::wrap(QObject* object)
{
    return object ? std::optional<Element>(Element(object)) : std::nullopt;
}

QString Label::text() const
{
    return read("text").toString();
}

void Label::setText(const QString& text)
{
    write("text", text);
}

std::optional<Button> Button::wrap(QObject* object)
{
    // The signature without parameters tells a button from a MouseArea, whose clicked signal
    // carries a mouse event.
    if (!object || object->metaObject()->indexOfSignal("clicked()") < 0)
        return std::nullopt;
    return Button(object);
}

QString Button::label() const
{
    return read("text").toString();
}

void Button::setLabel(const QString& label)
{
    write("text", label);
}

void Button::setChecked(bool checked)
{
    if (object() && object()->metaObject()->indexOfProperty("checked") >= 0)
        write("checked", checked);
}

void Button::onClicked(QObject* receiver, std::function<void()> function) const
{
    onSignal("clicked()", receiver, std::move(function));
}

std::optional<TextInput> TextInput::wrap(QObject* object)
{
    if (!object || object->metaObject()->indexOfSignal("accepted()") < 0)
        return std::nullopt;
    return TextInput(object);
}

QString TextInput::text() const
{
    return read("text").toString();
}

void TextInput::setText(const QString& text)
{
    write("text", text);
}

void TextInput::onAccepted(QObject* receiver, std::function<void()> function) const
{
    onSignal("accepted()", receiver, std::move(function));
}

void TextInput::onTextChanged(QObject* receiver, std::function<void()> function) const
{
    // This is the property's change signal, so setText() can set it off as well as typing.
    onSignal("textChanged()", receiver, std::move(function));
}

void TextInput::onEditingFinished(QObject* receiver, std::function<void()> function) const
{
    onSignal("editingFinished()", receiver, std::move(function));
}

void Picture::setSource(const QUrl& source)
{
    write("source", source);
}

void BusyIndicator::setRunning(bool running)
{
    write("running", running);
}

std::optional<List> List::wrap(QObject* object)
{
    if (!object || object->metaObject()->indexOfProperty("currentIndex") < 0
        || object->metaObject()->indexOfProperty("model") < 0)
        return std::nullopt;
    return List(object);
}

void List::setModel(QObject* model)
{
    write("model", QVariant::fromValue(model));
}

int List::currentIndex() const
{
    // With no object this is 0, which looks like the first row; a ListView without a current row
    // gives -1.
    return read("currentIndex").toInt();
}

void List::setCurrentIndex(int index)
{
    write("currentIndex", index);
}

void List::setDragEnabled(bool enabled)
{
    if (object() && object()->metaObject()->indexOfProperty("dragEnabled") >= 0)
        write("dragEnabled", enabled);
}

void List::onCurrentIndexChanged(QObject* receiver, std::function<void()> function) const
{
    onSignal("currentIndexChanged()", receiver, std::move(function));
}

void List::onTapped(QObject* receiver, std::function<void()> function) const
{
    // Qt's ListView has no such signal, so the skin's list has to declare it, like the row signals
    // below.
    onSignal("tapped()", receiver, std::move(function));
}

void List::onRowRequest(QObject* receiver, std::function<void(const QString&, int)> function) const
{
    if (object())
        connectRows(object(), "rowRequest(QString,int)", new RowRelay(receiver, std::move(function), {}),
                    "request(QString,int)");
}

void List::onRowMoved(QObject* receiver, std::function<void(int, int)> function) const
{
    if (object())
        connectRows(object(), "rowMoved(int,int)", new RowRelay(receiver, {}, std::move(function)),
                    "move(int,int)");
}

std::optional<Toggle> Toggle::wrap(QObject* object)
{
    if (!object || object->metaObject()->indexOfProperty("checked") < 0
        || object->metaObject()->indexOfSignal("clicked()") < 0)
        return std::nullopt;
    return Toggle(object);
}

bool Toggle::isChecked() const
{
    return read("checked").toBool();
}

void Toggle::setChecked(bool checked)
{
    write("checked", checked);
}

void Toggle::setLabel(const QString& label)
{
    write("text", label);
}

void Toggle::onClicked(QObject* receiver, std::function<void()> function) const
{
    onSignal("clicked()", receiver, std::move(function));
}

std::optional<DateField> DateField::wrap(QObject* object)
{
    if (!object || object->metaObject()->indexOfProperty("date") < 0
        || object->metaObject()->indexOfSignal("committed()") < 0)
        return std::nullopt;
    return DateField(object);
}

QDate DateField::date() const
{
    const QVariant value = read("date");
    // A value that is empty or no date gives a null date. The day is taken in local time: 23:30
    // UTC on 1 May is 2 May in a zone two hours ahead.
    if (value.canConvert<QDateTime>())
        return value.toDateTime().toLocalTime().date();
    return {};
}

void DateField::setDate(const QDate& date)
{
    // Noon keeps the day when the time is shifted by less than twelve hours or the clocks change
    // around midnight. An invalid date is written as an empty variant, which clears the field.
    write("date", date.isValid() ? QVariant(QDateTime(date, QTime(12, 0))) : QVariant());
}

void DateField::setToday(const QDate& today)
{
    write("today", QDateTime(today, QTime(12, 0)));
}

void DateField::setTexts(const QString& placeholder, const QString& confirm, const QString& cancel)
{
    // None of these three is tested by wrap(), so each one that is missing is reported by its own
    // write.
    write("placeholder", placeholder);
    write("confirmText", confirm);
    write("cancelText", cancel);
}

void DateField::onCommitted(QObject* receiver, std::function<void()> function) const
{
    onSignal("committed()", receiver, std::move(function));
}

std::optional<TabBar> TabBar::wrap(QObject* object)
{
    // Qt's own TabBar has a currentIndex but no labels, so it is turned away.
    if (!object || object->metaObject()->indexOfProperty("currentIndex") < 0
        || object->metaObject()->indexOfProperty("labels") < 0)
        return std::nullopt;
    return TabBar(object);
}

void TabBar::setTabs(const QStringList& labels)
{
    write("labels", labels);
}

int TabBar::currentIndex() const
{
    return read("currentIndex").toInt();
}

void TabBar::setCurrentIndex(int index)
{
    write("currentIndex", index);
}

void TabBar::onCurrentIndexChanged(QObject* receiver, std::function<void()> function) const
{
    onSignal("currentIndexChanged()", receiver, std::move(function));
}

void DataGroup::setModel(const QVariant& model)
{
    write("model", model);
}

std::optional<Slider> Slider::wrap(QObject* object)
{
    // Qt's Slider sends moved() only when the user moves it, so setValue() does not set off a
    // function given to onMoved().
    if (!object || object->metaObject()->indexOfSignal("moved()") < 0)
        return std::nullopt;
    return Slider(object);
}

double Slider::value() const
{
    return read("value").toDouble();
}

void Slider::setValue(double value)
{
    write("value", value);
}

double Slider::maximum() const
{
    return read("to").toDouble();
}

void Slider::setMaximum(double maximum)
{
    // Set this before the value: Qt's Slider keeps its value between from and to, so 40 written
    // while to is 1 becomes 1.
    write("to", maximum);
}

void Slider::onMoved(QObject* receiver, std::function<void()> function) const
{
    onSignal("moved()", receiver, std::move(function));
}

} // namespace vindemar

#include "Controls.moc"
