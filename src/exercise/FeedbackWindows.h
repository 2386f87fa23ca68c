#pragma once

#include "exercise/ExerciseBodies.h"
#include "platform/core/Timer.h"
#include "platform/messaging/Proxy.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Skinnable.h"
#include "platform/ui/TitleWindow.h"
#include "richtext/XHTMLRichText.h"

#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQuickWindow;

namespace vindemar {

/// What the feedback and hint windows show inside their frame: a node of the exercise document, shown by a
/// rich-text host in a scroller, or a line of text.
class FeedbackPanel : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++; a skin only wears it")
    Q_PROPERTY(QString kind READ kind CONSTANT)

public:
    enum class Kind { Feedback, Hint, Reminder };

    explicit FeedbackPanel(Kind kind, QQuickItem* parent = nullptr);

    QString kind() const;
    /// The panel takes it and shows it in its scroller, with the skin's font and colour.
    void setContent(QQuickItem* content);
    QQuickItem* content() const { return m_content; }
    void setText(const QString& text);

protected:
    QUrl skinSource() const override;

private:
    void placeContent();

    Part<Element> viewport{this, "viewport", Optional};
    Part<Label> reminderText{this, "reminderText", Optional};

    Kind m_kind;
    QPointer<QQuickItem> m_content;
    QString m_text;
};

/// One of the windows of which at most one is open at a time: it is made by the first request after it
/// last closed, shows 150 ms after that request, and takes Escape and Enter from 300 ms after it showed.
class FeedbackSlot : public QObject {
public:
    FeedbackSlot();
    ~FeedbackSlot() override;

    TitleWindow* window() const { return m_window; }
    /// Makes the window unless there is one; true when it was made now.
    bool make(const QString& title, const QString& closeButtonName);
    /// Shows the window 150 ms from now, unless it is on screen or about to be.
    void showSoon();
    bool isOnScreen() const { return m_isOnScreen; }
    bool isWaiting() const { return m_showTimer.isRunning(); }
    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show();
    bool isTypingInWindow() const;

    QPointer<TitleWindow> m_window;
    QPointer<QQuickWindow> m_stage;
    bool m_isOnScreen = false;
    Timer m_showTimer;
    Timer m_armKeysTimer;
};

/// What the stylesheet gives the title bar of a feedback window; a value left out is not set.
struct TitleBarStyle {
    std::optional<QColor> backgroundColor;
    std::optional<qreal> opacity;
    std::optional<QColor> color;
};

/// The feedback, hint and reminder windows of the exercise under way.
///
/// Feedback and hints are shown by a rich-text host with the document's stylesheets, so they can hold
/// what the exercise text can: formatting, pictures, audio and video. Once the feedback host has read
/// the stylesheets, they give the colours of the window's title bar.
class FeedbackWindows : public Proxy {
public:
    static constexpr auto NAME = "FeedbackWindows";

    FeedbackWindows();

    void showFeedback(const FeedbackRequest& request);
    void showHint(const HintRequest& request);
    void showReminder(const QString& text);

    /// The style of an element "feedback" with these classes; a colour that is black or an opacity of 0
    /// is left out, as is anything not given.
    static TitleBarStyle titleBarStyleOf(const css::Cascade& css, const QString& classes);

    FeedbackSlot feedback;
    FeedbackSlot hint;
    FeedbackSlot reminder;

    /// Fills every "{{=key}}" of a known key with its value, as text: what a value holds is never read as
    /// markup, nor searched for further keys.
    static QString substitute(const QString& markup, const Substitutions& substitutions);

private:
    QString copy(const QString& key) const;
    QString feedbackTitle(const Feedback& feedback, const ExerciseRun* run) const;
    static richtext::XHTMLRichText* hostFor(XHTMLPtr document, const QString& source, double width,
                                            double height);
};

} // namespace vindemar
