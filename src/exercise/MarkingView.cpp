/*
 * Shows the counts of a mark and turns a button press into an application notification. A press
 * passes through `choose`, which emits `marking` with the button's type; the mediator follows that
 * signal and sends the matching notification. Only then does the view ask its window to close. The
 * texts are worked out from the stored mark whenever they are read, and one signal tells the
 * bindings that all of them have changed.
 */
#include "exercise/MarkingView.h"

#include "exercise/Exercise.h"
#include "platform/ui/TitleWindow.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"

#include <QPointer>

namespace vindemar {

MarkingView::MarkingView(QQuickItem* parent)
    : OrvelView(parent)
{
    setObjectName("markingView");
    setUp(tryAgainButton, MarkingEvent::TRY_AGAIN);
    setUp(seeAnswersButton, MarkingEvent::SEE_ANSWERS);
    setUp(moveForwardButton, MarkingEvent::MOVE_FORWARD);
}

void MarkingView::setUp(Part<Button>& part, const char* type)
{
    // The callback runs when a skin supplies the button, so the name is captured by value; it
    // doubles as the key of the button's label. The type can stay a bare pointer because it points
    // to a string constant.
    const QString name = part.name();
    part.whenAdded([this, name, type](Button& button) {
        button.setLabel(copy(name));
        button.setAccessibleName(copy(name));
        button.onClicked(this, [this, type] { choose(type); });
    });
}

void MarkingView::setExerciseMark(ExerciseMarkPtr mark)
{
    m_exerciseMark = std::move(mark);
    emit exerciseMarkChanged();
}

QString MarkingView::countText(const char* key, qint32 count) const
{
    return copy(key, {{"count", QString::number(count)}});
}

QString MarkingView::correctText() const
{
    // Reads as a count of 0 until a mark has been set, and so do the other two texts.
    return countText("markingCorrect", m_exerciseMark ? m_exerciseMark->correctCount() : 0);
}

QString MarkingView::incorrectText() const
{
    return countText("markingIncorrect", m_exerciseMark ? m_exerciseMark->incorrectCount() : 0);
}

QString MarkingView::missedText() const
{
    return countText("markingMissed", m_exerciseMark ? m_exerciseMark->missedCount() : 0);
}

void MarkingView::choose(const QString& type)
{
    // Handling the signal may destroy this view, for instance when the screen changes, so it is
    // touched again only if it still exists.
    QPointer self(this);
    emit marking(type);
    if (self)
        TitleWindow::requestCloseFrom(this);
}

MarkingMediator::MarkingMediator(QString name, MarkingView* view)
    : OrvelMediator(std::move(name), view)
{
}

void MarkingMediator::onRegister()
{
    OrvelMediator::onRegister();
    if (auto* view = viewAs<MarkingView>())
        follow(view, &MarkingView::marking, [this](const QString& type) { onMarking(type); });
}

void MarkingMediator::onMarking(const QString& type)
{
    using namespace JXNotifications;
    if (type == MarkingEvent::TRY_AGAIN) {
        const auto* menu = facade().retrieveProxy<OrvelProxy>();
        // Null when there is no menu or when the current entry is not an `Exercise`; the
        // notification goes out with that null.
        const auto exercise = std::dynamic_pointer_cast<Exercise>(menu ? menu->currentExercise() : nullptr);
        sendNotification(EXERCISE_TRY_AGAIN, exercise);
    } else if (type == MarkingEvent::SEE_ANSWERS) {
        sendNotification(ANSWERS_SHOW);
    } else if (type == MarkingEvent::MOVE_FORWARD) {
        log().debug("The learner moves on from the marking window");
        sendNotification(EXERCISE_SHOW_NEXT);
    }
}

} // namespace vindemar
