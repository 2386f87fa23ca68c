/*
 * Builds and shows the windows in which an exercise answers the learner. A request makes its
 * slot's window if there is none, fills it with a new panel, and only then asks the slot to show
 * it after a short delay. Feedback or a hint that comes while its window is open replaces the
 * content, whereas a reminder is dropped while one is on screen. Until it is shown a window
 * belongs to its slot, and afterwards to the pop-up layer.
 */
#include "exercise/FeedbackWindows.h"

#include "exercise/ExerciseProxy.h"
#include "exercise/PopUpWindows.h"
#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "platform/ui/PopUpLayer.h"
#include "platform/ui/TitleWindow.h"
#include "platform/xml/Parser.h"
#include "richtext/OverlayBehaviour.h"
#include "services/copy/CopyProxy.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vindemar {

using namespace std::chrono_literals;

namespace {

constexpr qreal DefaultWidth = 300;

// Qt's escaping leaves the apostrophe alone, yet it would end a single-quoted attribute into which
// a value is put, so it is replaced here as well.
QString escaped(const QString& value)
{
    QString text = value.toHtmlEscaped();
    return text.replace('\'', "&apos;");
}

void replaceContent(TitleWindow* window, QQuickItem* content)
{
    // Remembered before the new content takes its place, and guarded, so that nothing is deleted
    // twice if the window has already destroyed it.
    QPointer<QQuickItem> before = window->content();
    window->setContent(content);
    if (before)
        before->deleteLater();
}

} // namespace

FeedbackPanel::FeedbackPanel(Kind kind, QQuickItem* parent)
    : SkinnableComponent(parent)
    , m_kind(kind)
{
    setObjectName(kind == Kind::Hint       ? "hintPanel"
                  : kind == Kind::Reminder ? "reminderPanel"
                                           : "feedbackPanel");
    // Content and text can be set before the skin has supplied its parts, so they are put in place
    // again when a part arrives.
    viewport.whenAdded([this](Element&) { placeContent(); });
    reminderText.whenAdded([this](Label& label) { label.setText(m_text); });
}

QString FeedbackPanel::kind() const
{
    return m_kind == Kind::Hint ? "hint" : m_kind == Kind::Reminder ? "reminder" : "feedback";
}

QUrl FeedbackPanel::skinSource() const
{
    return QUrl(m_kind == Kind::Reminder ? "qrc:/Vindemar/Exercise/skins/ReminderSkin.qml"
                                         : "qrc:/Vindemar/Exercise/skins/FeedbackSkin.qml");
}

void FeedbackPanel::setContent(QQuickItem* content)
{
    // Setting the same item again must stop here, or the item would be scheduled for deletion and
    // kept at once.
    if (m_content == content)
        return;
    if (m_content)
        m_content->deleteLater();
    m_content = content;
    // This parent decides ownership only; the visual parent is set in placeContent, because the
    // viewport may not exist yet.
    if (content)
        content->setParent(this);
    placeContent();
}

void FeedbackPanel::setText(const QString& text)
{
    m_text = text;
    if (reminderText)
        reminderText->setText(text);
}

// Reached both from setContent and from the arrival of the viewport; whichever comes second finds
// both and does the work.
void FeedbackPanel::placeContent()
{
    if (!m_content || !viewport)
        return;
    QQuickItem* area = viewport->item();
    m_content->setParentItem(area);
    // The skin's text look, for content that takes one.
    for (const char* name : {"font", "color"}) {
        // Copied only when both sides have the property, since setProperty on an undeclared name
        // would create a dynamic property instead.
        const QVariant value = area->property(name);
        if (value.isValid() && m_content->metaObject()->indexOfProperty(name) >= 0)
            m_content->setProperty(name, value);
    }
}

FeedbackSlot::FeedbackSlot()
    : m_showTimer(Timer::Mode::Once, 150ms, [this] { guarded([this] { show(); }); })
    , m_armKeysTimer(Timer::Mode::Once, 300ms, [this] {
        if (m_isOnScreen && m_stage)
            m_stage->installEventFilter(this);
    })
{
}

FeedbackSlot::~FeedbackSlot()
{
    // A window still waiting to be shown belongs to no layer yet.
    if (m_window && !m_isOnScreen)
        delete m_window.data();
}

// An existing window is left as it is, title included, which is why showFeedback sets the title
// after this call.
bool FeedbackSlot::make(const QString& title, const QString& closeButtonName)
{
    if (m_window)
        return false;
    m_window = new TitleWindow;
    m_window->setStyleName("feedbackTitleWindow");
    m_window->setTitle(title);
    m_window->setCloseButtonName(closeButtonName);
    return true;
}

void FeedbackSlot::showSoon()
{
    // A running timer is not restarted: requests at 0 ms and 100 ms give one window at 150 ms,
    // holding the content of the later one.
    if (m_window && !m_isOnScreen && !m_showTimer.isRunning())
        m_showTimer.start();
}

void FeedbackSlot::show()
{
    PopUpLayer* layer = PopUpLayer::forApplication();
    // Without a layer the window is kept unshown, and a later showSoon tries again.
    if (!m_window || !layer)
        return;
    clampDrags(m_window, layer);
    layer->addPopUp(m_window, false);
    layer->centrePopUp(m_window);
    m_isOnScreen = true;
    m_stage = layer->window();
    connect(m_window, &TitleWindow::closeRequested, this, [this] { guarded([this] { close(); }); });
    m_armKeysTimer.start();
}

// Works in each state of the slot: a window on screen is taken off its layer, one still waiting is
// deleted, and with none only the timers and the filter are stopped.
void FeedbackSlot::close()
{
    m_showTimer.stop();
    m_armKeysTimer.stop();
    if (m_stage)
        m_stage->removeEventFilter(this);
    if (TitleWindow* window = m_window) {
        disconnect(window, nullptr, this, nullptr);
        // Cleared before the window is removed, so that a close set off by the removal finds
        // nothing left to do.
        m_window = nullptr;
        if (m_isOnScreen) {
            if (auto* layer = qobject_cast<PopUpLayer*>(window->parentItem()))
                layer->removePopUp(window);
        } else {
            window->deleteLater();
        }
    }
    m_isOnScreen = false;
}

bool FeedbackSlot::isTypingInWindow() const
{
    QQuickItem* focus = m_stage ? m_stage->activeFocusItem() : nullptr;
    return focus && m_window && m_window->isAncestorOf(focus)
           && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

bool FeedbackSlot::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_stage || event->type() != QEvent::KeyPress || !m_isOnScreen)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter typed into a text field of this window must reach that field, so there only Escape
    // closes.
    const bool closes =
        key == Qt::Key_Escape || ((key == Qt::Key_Return || key == Qt::Key_Enter) && !isTypingInWindow());
    if (!closes)
        return false;
    guarded([this] { close(); });
    // Swallows the key, so that the press that closes the window does not also act on what lies
    // below it.
    return true;
}

FeedbackWindows::FeedbackWindows()
    : Proxy(NAME)
{
}

QString FeedbackWindows::copy(const QString& key) const
{
    const auto* texts = facade().retrieveProxy<CopyProxy>();
    // Without the copy proxy the key itself serves as the text.
    return texts ? texts->getCopyForId(key) : key;
}

QString FeedbackWindows::substitute(const QString& markup, const Substitutions& substitutions)
{
    static const QRegularExpression placeholder(R"(\{\{=([^{}]*)\}\})");
    QString result;
    qsizetype from = 0;
    for (auto match = placeholder.globalMatch(markup); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const auto value = substitutions.constFind(found.captured(1));
        // An unknown key leaves "from" alone, so its placeholder is copied later with the text
        // around it. In "Hi {{=name}}, {{=x}}!" with only "name" known, the match spans 3 to 12,
        // "from" becomes 12, and ", {{=x}}!" is added at the end unchanged.
        if (value == substitutions.cend())
            continue;
        result += QStringView(markup).mid(from, found.capturedStart() - from);
        result += escaped(*value);
        from = found.capturedEnd();
    }
    result += QStringView(markup).mid(from);
    return result;
}

richtext::XHTMLRichText* FeedbackWindows::hostFor(XHTMLPtr document, const QString& source, double width,
                                                  double height)
{
    auto* host = new richtext::XHTMLRichText;
    // Players over audio and video, and controls over any gap; answering stays with the exercise.
    host->setBehaviours({[](richtext::XHTMLRichText& container) {
        return std::make_unique<richtext::OverlayBehaviour>(container);
    }});
    // NaN stands for a size that was not given. The width is set before the document, because the
    // height read below depends on it.
    host->setWidth(std::isnan(width) ? DefaultWidth : width);
    host->setXhtml(std::move(document));
    host->setNodeId("#" + source);
    if (!std::isnan(height)) {
        host->setHeight(height);
        return host;
    }
    // The content's own height, which the host knows once it has laid the node out at its width.
    host->setHeight(host->implicitHeight());
    // The host is also the context of the connection, which therefore ends with it.
    QObject::connect(host, &QQuickItem::implicitHeightChanged, host,
                     [host] { host->setHeight(host->implicitHeight()); });
    return host;
}

TitleBarStyle FeedbackWindows::titleBarStyleOf(const css::Cascade& css, const QString& classes)
{
    // The element belongs to no document; it exists only to ask the cascade what such an element
    // would get.
    const css::ComputedStyle style = css.style(xml::Node::element("feedback", {{"class", classes}}));
    auto colour = [&style](const char* property) -> std::optional<QColor> {
        const css::ComputedValue* value = style.value(property);
        // The mask ignores alpha, so black of any opacity counts as not given. A colour without
        // alpha is made opaque: 0x336699 becomes 0xff336699.
        if (!value || value->kind != css::ComputedValue::Kind::Colour || (value->colour & 0xffffff) == 0)
            return std::nullopt;
        return QColor::fromRgba(value->hasAlpha ? value->colour : value->colour | 0xff000000);
    };
    TitleBarStyle result{colour("background-color"), std::nullopt, colour("color")};
    // Zero is left out before the clamp, while other numbers are brought into range: 1.5 gives 1
    // and -0.5 gives 0.
    if (const css::ComputedValue* value = style.value("opacity");
        value && value->kind == css::ComputedValue::Kind::Number && value->number != 0)
        result.opacity = std::clamp(value->number, 0.0, 1.0);
    return result;
}

// The feedback's own title wins. Otherwise the answer's marking class chooses one, but only until
// the exercise is marked; after that, or without an answer, the general title is used.
QString FeedbackWindows::feedbackTitle(const Feedback& feedback, const ExerciseRun* run) const
{
    if (QString own = feedback.title(); !own.isEmpty())
        return own;
    const AnswerPtr answer = feedback.answer();
    // A null run stays null through the cast and counts as not marked.
    const auto* proxy = dynamic_cast<const ExerciseProxy*>(run);
    if (answer && !(proxy && proxy->exerciseMarked())) {
        const QString result = answer->markingClass();
        if (result == Answer::CORRECT)
            return copy("correctFeedbackTitle");
        if (result == Answer::INCORRECT)
            return copy("incorrectFeedbackTitle");
        return copy("neutralFeedbackTitle");
    }
    return copy("generalFeedbackTitle");
}

void FeedbackWindows::showFeedback(const FeedbackRequest& request)
{
    if (!request.exercise || !request.feedback)
        return;
    const Exercise& exercise = *request.exercise;
    const Feedback& item = *request.feedback;
    const QString source = item.source();
    // Checked before the window is touched, so an unknown source leaves an open window with its
    // present content.
    if (!exercise.getElementById(source)) {
        log().error("Unable to find feedback source {0}", source);
        return;
    }

    XHTMLPtr document = request.exercise;
    if (request.substitutions) {
        xml::Settings settings = xml::Settings::current();
        // Values are filled into the serialised document, which is then parsed anew, leaving the
        // exercise itself unchanged. Whitespace is kept, or spaces between inline elements could
        // be lost.
        settings.ignoreWhitespace = false;
        const QString markup = substitute(exercise.toXMLString(), *request.substitutions);
        try {
            document = std::make_shared<XHTML>(xml::parse(markup, settings), exercise.href());
        } catch (const std::exception& failure) {
            // The document still points to the exercise here, so the feedback appears with its
            // placeholders unfilled.
            log().error("The feedback {0} is shown without its values: {1}", source, messageOf(failure));
        }
    }

    // The title is left empty because it depends on the run; it is set below for new and reused
    // windows alike.
    feedback.make({}, copy("closeButton"));
    TitleWindow* window = feedback.window();
    auto* panel = new FeedbackPanel(FeedbackPanel::Kind::Feedback);
    richtext::XHTMLRichText* host = hostFor(document, source, item.width(), item.height());
    panel->setContent(host);
    replaceContent(window, panel);

    auto* run = facade().retrieveProxy<ExerciseProxy>(ExerciseProxy::NAME(exercise));
    if (run)
        run->exerciseFeedbackSeen = true;
    window->setTitle(feedbackTitle(item, run));

    // Values set stay on the window, so a later feedback whose style gives none keeps them.
    const AnswerPtr answer = item.answer();
    const QString classes = "feedback titlebar " + (answer ? answer->markingClass() : QString());
    // The stylesheets may be ready only after the window has closed, so the handler holds it
    // weakly and checks it.
    QPointer<TitleWindow> shownIn = window;
    connectGuarded(host, &richtext::XHTMLRichText::cssParsed, host, [host, shownIn, classes] {
        if (!shownIn || !host->css())
            return;
        const TitleBarStyle style = titleBarStyleOf(*host->css(), classes);
        if (style.backgroundColor)
            shownIn->setStyle("popUpBarColor", *style.backgroundColor);
        if (style.opacity)
            shownIn->setStyle("popUpBarAlpha", *style.opacity);
        if (style.color)
            shownIn->setStyle("popUpBarTextColor", *style.color);
    });
    feedback.showSoon();
}

void FeedbackWindows::showHint(const HintRequest& request)
{
    if (!request.exercise || !request.question || !request.question->hint())
        return;
    const Hint& item = *request.question->hint();
    // Looked up only to make sure the node exists; the host finds it again by its id.
    const xml::Node node = request.exercise->getElementById(item.source());
    if (!node)
        return;
    hint.make(item.title(), copy("closeButton"));
    auto* panel = new FeedbackPanel(FeedbackPanel::Kind::Hint);
    panel->setContent(hostFor(request.exercise, item.source(), item.width(), item.height()));
    replaceContent(hint.window(), panel);
    hint.showSoon();
}

void FeedbackWindows::showReminder(const QString& text)
{
    // Only a window on screen blocks a new reminder. While one is still waiting, the newer text
    // replaces the older and the first request's delay runs on.
    if (reminder.isOnScreen())
        return;
    reminder.make("Feedback", copy("closeButton"));
    auto* panel = new FeedbackPanel(FeedbackPanel::Kind::Reminder);
    panel->setText(text);
    replaceContent(reminder.window(), panel);
    reminder.showSoon();
}

} // namespace vindemar
