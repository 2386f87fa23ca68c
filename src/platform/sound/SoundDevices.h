#pragma once

#include "platform/core/Seam.h"

#include <QAudioDevice>

#include <optional>

namespace vindemar {

/// The machine's microphones and speakers.
class SoundDevices : public Seam<SoundDevices> {
public:
    virtual ~SoundDevices() = default;

    static SoundDevices& system();

    /// The microphone of that index, or the default one for -1; none when there is no such microphone.
    virtual std::optional<QAudioDevice> input(int index);
    /// Whether a microphone found earlier is still plugged in.
    virtual bool isPresent(const QAudioDevice& microphone);
    /// The default speaker; none when there is none.
    virtual std::optional<QAudioDevice> output();
};

/// A machine without a microphone.
class NoMicrophone : public SoundDevices {
public:
    std::optional<QAudioDevice> input(int) override { return std::nullopt; }
    bool isPresent(const QAudioDevice&) override { return false; }
};

/// What the sound layer stores and plays: interleaved stereo 32-bit floats at 44.1 kHz.
QAudioFormat stereoFloatFormat();
/// What a microphone is asked for: the same, in mono.
QAudioFormat monoFloatFormat();

} // namespace vindemar
