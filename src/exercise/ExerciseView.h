#pragma once

#include "exercise/Exercise.h"
#include "platform/ui/Controls.h"
#include "richtext/XHTMLRichText.h"
#include "shell/OrvelView.h"

#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace vindemar::richtext {
class AudioElement;
class FloatableTextFlow;
class RenderFlow;
} // namespace vindemar::richtext

namespace vindemar {

/// What the exercise mediator asks of the screen that shows an exercise.
class IExerciseView {
public:
    virtual ~IExerciseView() = default;

    virtual void setCourseCaption(const QString& caption) = 0;
    /// Null before a document has come.
    virtual ExercisePtr exercise() const = 0;
    /// Moves "selected" to the map's first target, for a question answered by choosing one node.
    virtual void selectAnswerMap(const QuestionPtr& question, const AnswerMap& map) = 0;
    /// Writes the answers into their targets with their marking classes, values and ticks or crosses.
    virtual void markAnswerMap(const QuestionPtr& question, const AnswerMap& map,
                               bool showingAnswers = false) = 0;
    /// Marked, every answer and draggable is out of play; unmarked, they come back.
    virtual void setExerciseMarked(bool marked = true) = 0;
    virtual void stopAllAudio() = 0;
    /// Lets the players of the feedback clips appear.
    virtual void enableFeedbackAudio() = 0;
    /// Takes the ticks and crosses off the answers that do not count for the mark.
    virtual void modifyMarkingClass(const QuestionPtr& question, const AnswerMap& selected,
                                    const AnswerMap& markable, bool immediateOnly = true) = 0;
    /// Puts back into the question's targets that showing the answers filled what the learner has chosen
    /// there, or nothing.
    virtual void unshowAnswers(const QuestionPtr& question, const AnswerMap& selected) = 0;
    /// The object whose `gotQuestionFeedback(bool)` signal tells whether a question had feedback.
    virtual QObject* questionFeedbackSender() = 0;
};

/// The behaviours of every area's host: answering, dragging, the controls over gaps, and the decorations.
std::vector<richtext::XHTMLRichText::BehaviourFactory> exerciseBehaviours();

/// Collects the text flows that one operation touched, and lays each of them out again once at its end.
class TextFlowDamageAccumulator {
public:
    void add(richtext::FloatableTextFlow* flow);
    bool isEmpty() const { return m_flows.isEmpty(); }
    void recompose();

private:
    QList<richtext::FloatableTextFlow*> m_flows;
    QSet<richtext::FloatableTextFlow*> m_seen;
};

/// The exercise screen: up to five areas (header, a part that does not scroll, the body, a reading text,
/// and a column on the right), each a rich-text host over one node of the same exercise document.
///
/// The learner's answers show as classes on the document's own nodes, by re-styling the rendered elements
/// and laying out again only the flows that changed; the document is never imported again for that.
class XHTMLExerciseView : public vindemar::OrvelView, public IExerciseView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++; a skin only wears it")
    Q_PROPERTY(QString courseCaption READ courseCaption WRITE setCourseCaption NOTIFY courseCaptionChanged)
    Q_PROPERTY(bool atLeastOneSelectedAnswerHasFeedback READ atLeastOneSelectedAnswerHasFeedback NOTIFY
                   atLeastOneSelectedAnswerHasFeedbackChanged)
    Q_PROPERTY(QString courseClass READ courseClass WRITE setCourseClass NOTIFY courseClassChanged)
    Q_PROPERTY(QString rule READ rule NOTIFY ruleChanged)

public:
    static inline const QStringList SUPPORTED_SECTIONS{"header", "noscroll", "body", "readingText",
                                                       "rightNoScroll"};
    explicit XHTMLExerciseView(QQuickItem* parent = nullptr);
    ~XHTMLExerciseView() override;

    QString courseCaption() const { return m_courseCaption; }
    void setCourseCaption(const QString& caption) override;
    bool atLeastOneSelectedAnswerHasFeedback() const { return m_atLeastOneSelectedAnswerHasFeedback; }
    QString courseClass() const { return m_courseClass; }
    void setCourseClass(const QString& courseClass);
    /// A course menu: the background takes the course's dark colour.
    void setDataProvider(const xml::Node& menu);
    /// The exercise's instruction, for the skin; empty without one.
    QString rule() const;

    ExercisePtr exercise() const override;
    void selectAnswerMap(const QuestionPtr& question, const AnswerMap& map) override;
    void markAnswerMap(const QuestionPtr& question, const AnswerMap& map,
                       bool showingAnswers = false) override;
    void setExerciseMarked(bool marked = true) override;
    void stopAllAudio() override;
    void enableFeedbackAudio() override;
    void modifyMarkingClass(const QuestionPtr& question, const AnswerMap& selected, const AnswerMap& markable,
                            bool immediateOnly = true) override;
    void unshowAnswers(const QuestionPtr& question, const AnswerMap& selected) override;
    QObject* questionFeedbackSender() override { return this; }

    /// The host of an area, when the skin has it.
    richtext::XHTMLRichText* richTextOf(const QString& area) const;
    /// The area whose taps count as wrong answers; empty for none.
    QString incorrectClickSection() const { return m_incorrectClickSection; }
    /// The crosses of wrong clicks on screen now.
    int wrongClickCrossCount() const;
    /// The exercise's stylesheet could not be had, so the learner is told instead of shown the exercise.
    bool isNotShown() const { return m_notShown; }

signals:
    void courseCaptionChanged();
    void atLeastOneSelectedAnswerHasFeedbackChanged();
    void courseClassChanged();
    void ruleChanged();
    void gotQuestionFeedback(bool hasFeedback);
    /// A tap in the wrong-click area that no target took.
    void incorrectQuestionAnswer();

protected:
    void updateViewFromXHTML(const XHTMLPtr& xhtml) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    struct Area {
        QString name;
        Part<QQuickItem> group;
        Part<richtext::XHTMLRichText> host;
    };

    /// The rendered element of a node; null when none is shown.
    textflow::FlowElement* elementOf(const xml::Node& node) const;
    void restyle(const xml::Node& node, textflow::FlowElement& element, TextFlowDamageAccumulator& damage);
    /// Every node that a question's node answers name.
    xml::NodeList optionNodesOf(const Question& question) const;
    void unmark(textflow::FlowElement& element, textflow::FlowElement* on = nullptr);
    void mark(textflow::FlowElement& element, const QString& markingClass);
    QQuickItem* listeningGroup() const;
    void onTap(QQuickItem* item, QPointF scenePosition);
    void showWrongClickCross(QPointF at);
    /// An answer, a hint or an emptied gap came from the tap being delivered.
    void targetTookTap();
    void raiseMarkButtonClicked(richtext::RenderFlow& flow, richtext::AudioElement& audio);
    void applyCourseColour();
    /// Hides the areas and shows why, when the document's stylesheet failed.
    void showWhetherShown();

    std::vector<std::unique_ptr<Area>> m_areas;
    Part<QQuickItem> backColour{this, "backColour", Optional};
    Part<QQuickItem> contentGroup{this, "contentGroup", Optional};
    Part<Label> notShownLabel{this, "notShownLabel", Optional};

    QString m_courseCaption;
    QString m_courseClass;
    xml::Node m_dataProvider;
    bool m_atLeastOneSelectedAnswerHasFeedback = false;
    QString m_incorrectClickSection;
    std::optional<QPointF> m_pressedAt;
    /// A tap in the wrong-click area waits a turn, so that a target that takes it can say so first.
    std::optional<QPointF> m_pendingTap;
    int m_tapGeneration = 0;
    QList<QPointer<QQuickItem>> m_crosses;
    bool m_notShown = false;
    /// The gaps and drop-downs into which showing the answers wrote, until the learner tries again.
    xml::NodeList m_shownTargets;
    QMetaObject::Connection m_stylesheetFailed;
};

} // namespace vindemar
