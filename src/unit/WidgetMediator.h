#pragma once

#include "platform/messaging/Mediator.h"
#include "services/records/Score.h"
#include "unit/AbstractWidget.h"

#include <QPointer>

namespace vindemar {

/// Connects one widget with the rest: gives it its media folder, thumbnail service and prompt, opens its
/// documents and exercises, and counts the playing and opening of media as learner activity.
class WidgetMediator : public Mediator {
public:
    static constexpr double OpenedDocumentSeconds = 120;
    static constexpr double PlayedMediaSeconds = 60;

    WidgetMediator(QString name, AbstractWidget* widget);

protected:
    void onRegister() override;

private:
    void openMedia(const QString& source);
    void openContent(const QString& contentUID);
    void writeScore(double seconds);
    bool isForThisUpload(const QString& type) const;
    QString contentFolder() const;

    QPointer<AbstractWidget> m_widget;
    ExerciseMarkPtr m_mark = std::make_shared<ExerciseMark>();
};

} // namespace vindemar
