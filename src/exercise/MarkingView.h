#pragma once

#include "platform/ui/Controls.h"
#include "services/records/Score.h"
#include "shell/OrvelMediator.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// What the learner chose in the marking window.
struct MarkingEvent {
    static constexpr auto TRY_AGAIN = "tryAgain";
    static constexpr auto SEE_ANSWERS = "seeAnswers";
    static constexpr auto MOVE_FORWARD = "moveForward";
};

/// The content of the marking window: the mark, and three ways on: try again, see the answers, or move
/// to the next exercise. Every button closes the window once its choice has been announced.
class MarkingView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++; a skin only wears it")
    Q_PROPERTY(QString correctText READ correctText NOTIFY exerciseMarkChanged)
    Q_PROPERTY(QString incorrectText READ incorrectText NOTIFY exerciseMarkChanged)
    Q_PROPERTY(QString missedText READ missedText NOTIFY exerciseMarkChanged)

public:
    explicit MarkingView(QQuickItem* parent = nullptr);

    const ExerciseMarkPtr& exerciseMark() const { return m_exerciseMark; }
    void setExerciseMark(ExerciseMarkPtr mark);

    QString correctText() const;
    QString incorrectText() const;
    QString missedText() const;

signals:
    void exerciseMarkChanged();
    /// One of the types of `MarkingEvent`.
    void marking(const QString& type);

private:
    void setUp(Part<Button>& part, const char* type);
    void choose(const QString& type);
    QString countText(const char* key, qint32 count) const;

    Part<Button> tryAgainButton{this, "tryAgainButton", Optional};
    Part<Button> seeAnswersButton{this, "seeAnswersButton", Optional};
    Part<Button> moveForwardButton{this, "moveForwardButton", Optional};
    Part<Element> contentGroup{this, "contentGroup", Optional};

    ExerciseMarkPtr m_exerciseMark;
};

/// Turns the learner's choice in the marking window into the notification that carries it out.
class MarkingMediator : public OrvelMediator {
public:
    MarkingMediator(QString name, MarkingView* view);

protected:
    void onRegister() override;

private:
    void onMarking(const QString& type);
};

} // namespace vindemar
