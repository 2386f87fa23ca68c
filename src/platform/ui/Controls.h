#pragma once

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
