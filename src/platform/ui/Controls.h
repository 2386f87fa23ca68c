#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QQuickItem;

namespace vindemar {

/// A control that a skin supplies, reached by the properties and signals that every control of its kind
/// has. These handles are the only place that names them.
class Control {
public:
    QQuickItem* item() const;
    QObject* object() const { return m_object; }

    bool isVisible() const;
    void setVisible(bool visible);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    /// The name that assistive technology reads out.
    void setAccessibleName(const QString& name);
    void focus();
    /// Keeps the element at a place in its parent: "left", "right" or "center" across, and "top",
    /// "bottom" or "center" down, each edge that far in; any other word leaves that axis alone.
    void alignInParent(const QString& horizontal, const QString& vertical, double horizontalInset,
                       double verticalInset);

protected:
    explicit Control(QObject* object)
        : m_object(object)
    {
    }

    QVariant read(const char* property) const;
    void write(const char* property, const QVariant& value);
    /// Calls a function, for as long as `receiver` lives, each time the control sends the signal.
    void onSignal(const char* signature, QObject* receiver, std::function<void()> function) const;

    template <typename Handle>
    static std::optional<Handle> wrapIf(QObject* object, const char* requiredProperty)
    {
        if (!object || object->metaObject()->indexOfProperty(requiredProperty) < 0)
            return std::nullopt;
        return Handle(object);
    }

private:
    QPointer<QObject> m_object;
};

/// Any element: a group, a spacer, a picture frame.
class Element : public Control {
public:
    static std::optional<Element> wrap(QObject* object);

private:
    using Control::Control;
};

/// A text that the learner reads.
class Label : public Control {
public:
    static std::optional<Label> wrap(QObject* object) { return wrapIf<Label>(object, "text"); }

    QString text() const;
    void setText(const QString& text);

private:
    friend class Control;
    using Control::Control;
};

/// Something to tap.
class Button : public Control {
public:
    static std::optional<Button> wrap(QObject* object);

    QString label() const;
    void setLabel(const QString& label);
    /// For a button that stays down until it is tapped again.
    void setChecked(bool checked);
    void onClicked(QObject* receiver, std::function<void()> function) const;

private:
    friend class Control;
    using Control::Control;
};

/// A field that the learner types into.
class TextInput : public Control {
public:
    static std::optional<TextInput> wrap(QObject* object);

    QString text() const;
    void setText(const QString& text);
    void clear() { setText({}); }
    /// Enter, or the soft keyboard's done key.
    void onAccepted(QObject* receiver, std::function<void()> function) const;
    void onTextChanged(QObject* receiver, std::function<void()> function) const;
    /// Enter, or the focus leaving the field by any road.
    void onEditingFinished(QObject* receiver, std::function<void()> function) const;

private:
    friend class Control;
    using Control::Control;
};

/// A picture.
class Picture : public Control {
public:
    static std::optional<Picture> wrap(QObject* object) { return wrapIf<Picture>(object, "source"); }

    void setSource(const QUrl& source);

private:
    friend class Control;
    using Control::Control;
};

/// A spinner that turns only while something is under way.
class BusyIndicator : public Control {
public:
    static std::optional<BusyIndicator> wrap(QObject* object)
    {
        return wrapIf<BusyIndicator>(object, "running");
    }

    void setRunning(bool running);

private:
    friend class Control;
    using Control::Control;
};

/// A list of rows over a model. The skin says which row is current and when the row area is tapped; a
/// row may ask its list for something done to it, by a word and its row number.
class List : public Control {
public:
    static std::optional<List> wrap(QObject* object);

    void setModel(QObject* model);
    int currentIndex() const;
    /// -1 for none.
    void setCurrentIndex(int index);
    /// Whether a row can be pressed, held and dragged to another place.
    void setDragEnabled(bool enabled);
    void onCurrentIndexChanged(QObject* receiver, std::function<void()> function) const;
    /// A tap in the area of the rows, on a row or below the last one.
    void onTapped(QObject* receiver, std::function<void()> function) const;
    void onRowRequest(QObject* receiver, std::function<void(const QString&, int)> function) const;
    /// A row pressed, held and dropped at another place.
    void onRowMoved(QObject* receiver, std::function<void(int, int)> function) const;

private:
    friend class Control;
    using Control::Control;
};

/// A check box or a radio button.
class Toggle : public Control {
public:
    static std::optional<Toggle> wrap(QObject* object);

    bool isChecked() const;
    void setChecked(bool checked);
    void setLabel(const QString& label);
    /// A tap by the user; a change made from here sends nothing.
    void onClicked(QObject* receiver, std::function<void()> function) const;

private:
    friend class Control;
    using Control::Control;
};

/// A field that shows a day and lets the user pick another.
class DateField : public Control {
public:
    static std::optional<DateField> wrap(QObject* object);

    /// Invalid while the field holds no day.
    QDate date() const;
    void setDate(const QDate& date);
    /// What the field shows without a day, and the picker's two buttons.
    void setTexts(const QString& placeholder, const QString& confirm, const QString& cancel);
    /// The day that the picker opens on when the field holds none.
    void setToday(const QDate& today);
    /// The user picked a day, or emptied the field.
    void onCommitted(QObject* receiver, std::function<void()> function) const;

private:
    friend class Control;
    using Control::Control;
};

/// A row of tabs, one of them selected.
class TabBar : public Control {
public:
    static std::optional<TabBar> wrap(QObject* object);

    void setTabs(const QStringList& labels);
    int currentIndex() const;
    void setCurrentIndex(int index);
    void onCurrentIndexChanged(QObject* receiver, std::function<void()> function) const;

private:
    friend class Control;
    using Control::Control;
};

/// A list, grid or repeater that draws one delegate for each item of its model.
class DataGroup : public Control {
public:
    static std::optional<DataGroup> wrap(QObject* object) { return wrapIf<DataGroup>(object, "model"); }

    /// A list of values, or a model object that stays ours.
    void setModel(const QVariant& model);

private:
    friend class Control;
    using Control::Control;
};

/// A bar that the learner drags along a range, such as the position in a clip.
class Slider : public Control {
public:
    static std::optional<Slider> wrap(QObject* object);

    double value() const;
    void setValue(double value);
    double maximum() const;
    void setMaximum(double maximum);
    /// Only the learner's own changes, not those made by `setValue`.
    void onMoved(QObject* receiver, std::function<void()> function) const;

private:
    friend class Control;
    using Control::Control;
};

} // namespace vindemar
