#pragma once

#include "platform/textflow/FlowElement.h"
#include "platform/ui/ScrollerHold.h"
#include "platform/xml/Node.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <any>
#include <optional>

class QQmlEngine;

namespace vindemar::richtext {

class RenderFlow;

/// The event channel of one element: what is done to its control is told here.
class EventMirror : public QObject {
    Q_OBJECT

signals:
    /// A drop-down's choice, each time its wheel closes.
    void changed();
    /// A typed gap's text has been committed (Enter).
    void valueCommitted();
    /// A gap has been left, or a word dropped into it.
    void focusLost();
};

/// An element's own dispatcher: it tells only of changes to the element's observable properties.
class PropertyDispatcher : public QObject {
    Q_OBJECT

signals:
    void propertyChange(const QString& property);
};

/// An element that a real control is laid over: it reserves the control's room in the text, makes the
/// control and forgets it.
class IComponentElement {
public:
    virtual ~IComponentElement() = default;

    /// The control is not to be shown.
    virtual bool hideChrome() const = 0;
    bool hasComponent() const { return m_component != nullptr; }
    /// Makes the control and wires its events, without placing it.
    virtual void createComponent(QQmlEngine& engine) = 0;
    /// Takes the control off whatever holds it, and forgets it.
    virtual void removeComponent();
    QQuickItem* getComponent() const { return m_component; }
    /// The box the control covers, in the coordinates of the render flow that shows the element.
    virtual std::optional<QRectF> getElementBounds() const = 0;
    virtual textflow::FlowElement& element() = 0;
    /// The render flow whose text holds the element, or null.
    RenderFlow* holder();
    EventMirror mirror;

protected:
    QPointer<QQuickItem> m_component;
};

/// A span whose text only keeps room for a control: unseen and never broken across lines.
class TextComponentElement : public textflow::FlowElement, public IComponentElement {
public:
    explicit TextComponentElement(const QString& typeName);

    bool hideChrome() const override { return m_hideChrome; }
    virtual void setHideChrome(bool hide) { m_hideChrome = hide; }
    void setEnabled(bool enabled);
    std::optional<QRectF> getElementBounds() const override;
    textflow::FlowElement& element() override { return *this; }

protected:
    bool m_hideChrome = false;
};

/// A typed gap or a drop target.
class InputElement : public TextComponentElement {
public:
    static constexpr auto TYPE_TEXT = "text";
    static constexpr auto TYPE_BUTTON = "button";
    static constexpr auto TYPE_DROPTARGET = "droptarget";
    /// The least room of a gap in pixels, so that a finger can hit it however little it holds.
    static constexpr int MIN_WIDTH = 44;

    InputElement();
    QString className() const override { return QStringLiteral("InputElement"); }

    /// The control takes the tablet's skin rather than the pointer's.
    bool tabletSkin = false;

    const QString& type() const { return m_type; }
    /// Once only, to one of the three types; anything else throws.
    void setType(const QString& type);
    const QString& value() const { return m_value; }
    /// Shows the value in the control without telling the mirror.
    void setValue(const QString& value);
    /// Shows an answer that the program gives, not the learner: leaving the gap tells the mirror nothing
    /// until the learner changes it.
    void showAnswer(const QString& value);
    /// What has been typed; none without a control or for a type that takes no typing.
    std::optional<QString> enteredValue() const;
    void setGapAfterPadding(double count) { m_gapAfterPadding = count; }
    void setGapText(const QString& text);
    QString longestAnswer;
    bool showHint() const { return m_showHint; }
    /// Announced on `dispatcher` as "showHint".
    void setShowHint(bool show);
    PropertyDispatcher dispatcher;
    /// Keeps the room for the text given, the fixed gap text, or the value when the chrome is hidden.
    void setText(const QString& text) override;
    void setHideChrome(bool hide) override;

    const xml::Node& droppedNode() const { return m_droppedNode; }
    const textflow::FlowElementPtr& droppedFlowElement() const { return m_droppedElement; }
    /// Takes a dropped answer: frees the one held before, when it is another node.
    void dragDrop(const xml::Node& node, const textflow::FlowElementPtr& element, const QString& text);
    /// In place of an answer that the program showed, what the learner has in the gap: a typed value, a
    /// dropped node, or with neither nothing. Tells the mirror nothing.
    void takeBackShownAnswer(const QString& value, const xml::Node& node = {},
                             const textflow::FlowElementPtr& element = nullptr);
    /// Called before the program shows an answer here, so that taking it back gives the gap the room it
    /// had, and the sentence around it does not move.
    void keepRoomForLearner();

    void createComponent(QQmlEngine& engine) override;
    /// A drop on the control: takes the answer, lays the flow out again and tells the mirror.
    virtual void onDragDrop(const QHash<QString, std::any>& data);
    /// A drag of the held answer out of the gap ended on `target`: anywhere but the gap's own control
    /// empties the gap, frees the answer's source and tells the flow and the mirror.
    virtual void onDragComplete(QQuickItem* target);

private:
    void updateControl();
    /// Tells the mirror of a value commit: always on Enter, and on leaving when the typed text differs
    /// from the one last committed.
    void commitTyped(bool evenUnchanged);
    bool filterDragOut(QEvent* event);
    QImage dragPicture();
    friend class DragOutFilter;

    QString m_type;
    QString m_value;
    double m_gapAfterPadding = 0;
    bool m_showHint = false;
    QString m_gapText;
    bool m_disableValueCommitEvent = false;
    /// The control's text at the last value commit, or as the program last set it.
    QString m_committed;
    /// The answer shown by the program while the control still holds it.
    std::optional<QString> m_shownAnswer;
    /// The text that held the gap's room before the program showed an answer in it.
    std::optional<QString> m_learnersRoom;
    xml::Node m_droppedNode;
    textflow::FlowElementPtr m_droppedElement;
    std::optional<QPointF> m_pressedAt;
    /// The scroller that the keyboard raised the field in.
    QPointer<QQuickItem> m_scroller;
    ScrollerHold m_dragHold;
};

/// A drop-down gap: its room is the longest option and "____.", and its control shows the options in a
/// random order.
class SelectElement : public TextComponentElement {
public:
    /// The control is the touch wheel rather than a plain list.
    bool touchWheel = false;

    SelectElement();
    QString className() const override { return QStringLiteral("SelectElement"); }

    xml::NodeList options;
    /// The chosen option node, or null without a control or a choice.
    xml::Node selectedItem() const;
    void setSelectedItem(const xml::Node& option);

    void createComponent(QQmlEngine& engine) override;

private:
    xml::NodeList m_shown;
};

/// A picture-like element that hosts a player.
class ImageComponentElement : public textflow::FlowElement, public IComponentElement {
public:
    ImageComponentElement(const QString& typeName);
    bool hideChrome() const override { return false; }
    std::optional<QRectF> getElementBounds() const override;
    textflow::FlowElement& element() override { return *this; }
    /// The line makes room for the control's new size.
    void fireElementSizeChanged();
};

class AudioElement : public ImageComponentElement {
public:
    AudioElement();
    QString className() const override { return QStringLiteral("AudioElement"); }

    QString src;
    QString controls;
    /// On whenever the tag has an autoPlay attribute, whatever its text.
    bool autoplay = false;
    QString type;
    /// Announced on `dispatcher` as "type".
    void setType(const QString& newType);
    PropertyDispatcher dispatcher;
    void setPlayComponentEnable(bool enable);

    void createComponent(QQmlEngine& engine) override;
};

class VideoElement : public ImageComponentElement {
public:
    VideoElement();
    QString className() const override { return QStringLiteral("VideoElement"); }

    QString src;
    bool autoPlay = true;
    bool fullScreenDisabled = false;
    /// Empty for automatic, else pixels.
    QString width;
    QString height;

    void createComponent(QQmlEngine& engine) override;
    /// Shown by an outside service's embed player rather than played here.
    static bool isOutsideService(const QString& address);
};

} // namespace vindemar::richtext
