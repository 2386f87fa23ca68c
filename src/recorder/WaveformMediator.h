#pragma once

#include "recorder/WaveformView.h"
#include "shell/OrvelMediator.h"

namespace vindemar {

class AudioProxy;

/// Connects a panel with the audio proxy that its `audioProxyName` names.
class WaveformMediator : public OrvelMediator {
public:
    WaveformMediator(QString name, WaveformView* view);

protected:
    void onRegister() override;

private:
    WaveformView* panel() const { return viewAs<WaveformView>(); }
    AudioProxy* audioProxy() const;
    bool isOwn(const QString& type) const { return panel() && type == panel()->audioProxyName(); }
    void readSamples();
    void updateMp3Info();

    std::unique_ptr<Timer> m_enableButtons;
};

} // namespace vindemar
