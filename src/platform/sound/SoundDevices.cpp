/*
 * Finds the microphone or speaker to use by asking Qt afresh at each call, so that a device
 * plugged in or pulled out since is noticed, and defines the two float formats of the sound layer.
 */
#include "platform/sound/SoundDevices.h"

#include <QMediaDevices>

#include <algorithm>

namespace vindemar {

SoundDevices& SoundDevices::system()
{
    static SoundDevices devices;
    return devices;
}

std::optional<QAudioDevice> SoundDevices::input(int index)
{
    if (index < 0) {
        QAudioDevice device = QMediaDevices::defaultAudioInput();
        return device.isNull() ? std::nullopt : std::optional(device);
    }
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    // An index kept from an earlier list may lie past the end of a list that has shrunk.
    if (index >= inputs.size())
        return std::nullopt;
    return inputs[index];
}

bool SoundDevices::isPresent(const QAudioDevice& microphone)
{
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    return std::any_of(inputs.begin(), inputs.end(),
                       [&](const QAudioDevice& input) { return input.id() == microphone.id(); });
}

std::optional<QAudioDevice> SoundDevices::output()
{
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    return device.isNull() ? std::nullopt : std::optional(device);
}

QAudioFormat stereoFloatFormat()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

QAudioFormat monoFloatFormat()
{
    // Derived from the stereo format, so a change of its rate or sample type carries over to
    // microphones.
    QAudioFormat format = stereoFloatFormat();
    format.setChannelCount(1);
    return format;
}

} // namespace vindemar
