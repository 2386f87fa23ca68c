/*
 * Connects the exercise view with the run of the exercise it shows. Item events from the view
 * become notifications that carry the exercise, the question and the target, and notifications
 * about answers, marking and retries are turned back into calls on the view. The view, its
 * exercise and the run are looked up afresh at each use, so a handler that finds one of them gone
 * does nothing or sends a null exercise. Listeners for item events are added in onRegister() and
 * taken off by type in onRemove().
 */
#include "exercise/ExerciseMediator.h"

#include "exercise/ExerciseEvents.h"
#include "exercise/ExerciseProxy.h"
#include "exercise/ExerciseView.h"
#include "platform/core/Error.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

using namespace JXNotifications;

XHTMLExerciseMediator::XHTMLExerciseMediator(QString name, OrvelView* view)
    : OrvelMediator(std::move(name), view)
{
    listen(QUESTION_ANSWERED, [this](const AnsweredQuestion& answered) {
        IExerciseView* shown = exerciseView();
        ExerciseProxy* proxy = run();
        if (!shown || !proxy || !answered.question)
            return;
        // The selection is drawn before the marks. A missing flag counts as not delayed:
        // getExerciseMark() sends none, so its answers are marked on screen even in an exercise
        // with delayed marking.
        const AnswerMap& selected = proxy->getSelectedAnswerMap(answered.question);
        shown->selectAnswerMap(answered.question, selected);
        if (!answered.delayedMarking.value_or(false))
            shown->markAnswerMap(answered.question, selected);
    });
    listen(ANSWERS_SHOW, [this] {
        IExerciseView* shown = exerciseView();
        if (!shown)
            return;
        // getCorrectAnswerMap() returns answers just for targets still open to one, and it may
        // take late correct answers out of the selection on the way. It therefore has to run
        // before the selection is read for anything else.
        forEachQuestion([](IExerciseView& view, ExerciseProxy& proxy, const QuestionPtr& question) {
            view.markAnswerMap(question, proxy.getCorrectAnswerMap(question), true);
        });
        shown->enableFeedbackAudio();
    });
    listen(MARKING_SHOWN, [this] {
        IExerciseView* shown = exerciseView();
        if (!shown)
            return;
        shown->setExerciseMarked(true);
        forEachQuestion([](IExerciseView& view, ExerciseProxy& proxy, const QuestionPtr& question) {
            // The view gets both maps, since what stands at a target now can differ from the
            // answer that was counted there. A question without counted answers is left as it is.
            const AnswerMap& markable = proxy.getMarkableAnswerMap(question);
            if (!markable.isEmpty())
                view.modifyMarkingClass(question, proxy.getSelectedAnswerMap(question), markable);
        });
        shown->stopAllAudio();
    });
    listen(EXERCISE_STARTED, [this] {
        IExerciseView* shown = exerciseView();
        if (!shown)
            return;
        showCourseCaption();
        shown->stopAllAudio();
    });
    listen(EXERCISE_TRY_AGAIN, [this] {
        IExerciseView* shown = exerciseView();
        if (!shown)
            return;
        // The answers shown go before the words in gaps are counted as placed again.
        forEachQuestion([](IExerciseView& view, ExerciseProxy& proxy, const QuestionPtr& question) {
            view.unshowAnswers(question, proxy.getSelectedAnswerMap(question));
        });
        shown->setExerciseMarked(false);
    });
}

void XHTMLExerciseMediator::onRegister()
{
    OrvelMediator::onRegister();
    // The cast also fails for a missing view, so the dereference below is reached only with a view
    // that exists.
    if (!exerciseView())
        throw Error(
            "Attempted to use a view with XHTMLExerciseMediator that did not implement IExerciseView");
    QQuickItem& item = *view();
    QObject* receiver = registration();
    ItemEvents::listen<SectionEvent>(
        item, SectionEvent::QUESTION_ANSWER, receiver, [this](SectionEvent& event) {
            onQuestionAnswer(event.question(), event.answerOrString(), event.key());
        });
    ItemEvents::listen<SectionEvent>(
        item, SectionEvent::QUESTION_CLEAR, receiver,
        [this](SectionEvent& event) { onQuestionClear(event.question(), event.key()); });
    // Listens for the plain event, as the handler needs nothing that the event carries.
    ItemEvents::listen(item, SectionEvent::INCORRECT_QUESTION_ANSWER, receiver,
                       [this](ItemEvent&) { onIncorrectQuestionAnswer(); });
    ItemEvents::listen<FeedbackEvent>(item, FeedbackEvent::FEEDBACK_SHOW, receiver,
                                      [this](FeedbackEvent& event) { onFeedbackShow(event.feedback()); });
    ItemEvents::listen<DictionaryEvent>(item, DictionaryEvent::WORD_CLICK, receiver,
                                        [this](DictionaryEvent& event) { onWordClick(event.word()); });
    ItemEvents::listen<HintEvent>(item, HintEvent::HINT_SHOW, receiver,
                                  [this](HintEvent& event) { onHintShow(event.question()); });
    // The two signals belong to this concrete view class. Another implementation of IExerciseView
    // works without them, through the item events alone.
    auto* view = qobject_cast<XHTMLExerciseView*>(this->view());
    if (!view)
        return;
    follow(view, &XHTMLExerciseView::gotQuestionFeedback,
           [this](bool hasFeedback) { sendNotification(GOT_QUESTION_FEEDBACK, hasFeedback); });
    follow(view, &XHTMLExerciseView::incorrectQuestionAnswer, [this] { onIncorrectQuestionAnswer(); });
}

void XHTMLExerciseMediator::onRemove()
{
    OrvelMediator::onRemove();
    if (IExerciseView* shown = exerciseView())
        shown->stopAllAudio();
    if (QQuickItem* item = view()) {
        // These are the six types that onRegister() listens for. A listener added there needs its
        // type in this list as well.
        for (const char* type : {SectionEvent::QUESTION_ANSWER, SectionEvent::QUESTION_CLEAR,
                                 SectionEvent::INCORRECT_QUESTION_ANSWER, FeedbackEvent::FEEDBACK_SHOW,
                                 DictionaryEvent::WORD_CLICK, HintEvent::HINT_SHOW})
            ItemEvents::unlisten(*item, type, registration());
    }
}

void XHTMLExerciseMediator::onXHTMLReady(const XHTMLPtr&)
{
    // The host starts the exercise before it makes this view, so the start is not heard here.
    showCourseCaption();
}

void XHTMLExerciseMediator::showCourseCaption()
{
    IExerciseView* shown = exerciseView();
    if (!shown)
        return;
    // Without the proxy the node is null, which leads to the same empty caption as having no
    // course selected.
    const auto* menu = facade().retrieveProxy<OrvelProxy>();
    const xml::Node course = menu ? menu->selectedCourseNode() : xml::Node();
    // Without a course chosen in the menu the caption is empty.
    shown->setCourseCaption(course ? course.attribute("caption").toLower() : QString());
}

IExerciseView* XHTMLExerciseMediator::exerciseView() const
{
    return dynamic_cast<IExerciseView*>(view());
}

ExercisePtr XHTMLExerciseMediator::exercise() const
{
    // The exercise comes from the view and not from OrvelProxy, so an answer is tied to what is on
    // screen.
    IExerciseView* shown = exerciseView();
    return shown ? shown->exercise() : nullptr;
}

ExerciseProxy* XHTMLExerciseMediator::run() const
{
    const ExercisePtr current = exercise();
    return current ? facade().retrieveProxy<ExerciseProxy>(ExerciseProxy::NAME(*current)) : nullptr;
}

void XHTMLExerciseMediator::forEachQuestion(
    const std::function<void(IExerciseView&, ExerciseProxy&, const QuestionPtr&)>& visit) const
{
    // All null checks are made once here, so the visitors can take the view and the run as
    // references.
    IExerciseView* shown = exerciseView();
    const ExercisePtr current = exercise();
    ExerciseProxy* proxy = run();
    if (!shown || !current || !current->hasModel() || !proxy)
        return;
    for (const QuestionPtr& question : current->model()->questions())
        visit(*shown, *proxy, question);
}

bool XHTMLExerciseMediator::isDisabled(const xml::Node& key)
{
    // A null key counts as enabled, and the test keeps hasClass() from being asked about it.
    return key && XHTML::hasClass(key, "disabled");
}

void XHTMLExerciseMediator::onQuestionAnswer(const QuestionPtr& question, const AnswerOrString& answer,
                                             const xml::Node& key)
{
    if (const auto* text = std::get_if<QString>(&answer)) {
        sendNotification(QUESTION_STRING_ANSWER, {exercise(), question, *text, key, isDisabled(key)});
        return;
    }
    // std::get throws for an empty variant. An answer event cannot bring one, because the
    // SectionEvent constructor rejects it, but a direct caller must pass a text or an AnswerPtr.
    const AnswerPtr& given = std::get<AnswerPtr>(answer);
    auto nodeAnswer = std::dynamic_pointer_cast<NodeAnswer>(given);
    // The cast gives null for a null answer and for one of another kind, such as a listed
    // TextAnswer. Both end here before anything is sent.
    if (!nodeAnswer)
        throw Error("onQuestionAnswered received an answer that was neither a NodeAnswer nor a String - "
                    + (given ? given->toXMLString() : QStringLiteral("null")));
    sendNotification(QUESTION_NODE_ANSWER, {exercise(), question, nodeAnswer, key, isDisabled(key)});
}

void XHTMLExerciseMediator::onQuestionClear(const QuestionPtr& question, const xml::Node& key)
{
    sendNotification(QUESTION_CLEAR, {exercise(), question, key, isDisabled(key)});
}

void XHTMLExerciseMediator::onIncorrectQuestionAnswer()
{
    sendNotification(QUESTION_INCORRECT_ANSWER, exercise());
}

void XHTMLExerciseMediator::onFeedbackShow(const FeedbackPtr& feedback)
{
    // No substitutions are sent from here, unlike the feedback that questionAnswer() requests with
    // the given and the correct answer.
    sendNotification(FEEDBACK_SHOW, {exercise(), feedback, std::nullopt});
}

void XHTMLExerciseMediator::onWordClick(const QString& word)
{
    sendNotification(WORD_CLICK, word);
}

void XHTMLExerciseMediator::onHintShow(const QuestionPtr& question)
{
    sendNotification(HINT_SHOW, {exercise(), question});
}

} // namespace vindemar
