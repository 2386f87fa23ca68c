#pragma once

#include "recorder/RecorderView.h"
#include "shell/OrvelMediator.h"

namespace vindemar {

/// Turns the audio proxies' notifications into the window's states, its progress and the save prompt,
/// and keeps the address of the model recording to compare with.
class RecorderMediator : public OrvelMediator {
public:
    RecorderMediator(QString name, RecorderView* view);

protected:
    void onRegister() override;

private:
    RecorderView* window() const { return viewAs<RecorderView>(); }
    QString microphoneWarning() const;
    void startProgress(const QString& text);
    /// Back where the window was before the progress; "minimized" when it saw none begin.
    void endProgress();
    void tell(const QString& message, const QString& title);

    QString m_stateBeforeProgress;
};

} // namespace vindemar
