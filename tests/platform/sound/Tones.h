#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace vindemar::test {

/// Interleaved stereo 32-bit floats of a sine tone at 44.1 kHz.
inline QByteArray stereoTone(double frequency, double seconds, float amplitude = 0.5f, int rate = 44100)
{
    const auto frames = qsizetype(seconds * rate);
    QByteArray bytes(frames * 8, Qt::Uninitialized);
    auto* out = reinterpret_cast<float*>(bytes.data());
    for (qsizetype frame = 0; frame < frames; ++frame)
        out[2 * frame] = out[2 * frame + 1] =
            amplitude * float(std::sin(2 * std::numbers::pi * frequency * double(frame) / rate));
    return bytes;
}

/// The first and last frames of one channel of interleaved floats that are louder than `loud`; -1 for
/// both when none is.
inline std::pair<qsizetype, qsizetype> loudFramesOf(const QByteArray& bytes, int channels, float loud)
{
    const auto* values = reinterpret_cast<const float*>(bytes.constData());
    const qsizetype frames = bytes.size() / 4 / channels;
    qsizetype first = -1, last = -1;
    for (qsizetype frame = 0; frame < frames; ++frame)
        if (std::abs(values[frame * channels]) > loud) {
            if (first < 0)
                first = frame;
            last = frame;
        }
    return {first, last};
}

/// The pitch of the loud part of one channel of interleaved floats, by counting upward zero crossings.
inline double pitchOf(const QByteArray& bytes, int channels = 2, int rate = 44100, float loud = 0.05f)
{
    const auto* values = reinterpret_cast<const float*>(bytes.constData());
    const auto [first, last] = loudFramesOf(bytes, channels, loud);
    if (first < 0 || last - first < rate / 20)
        return 0;
    int crossings = 0;
    qsizetype firstCrossing = -1, lastCrossing = -1;
    for (qsizetype frame = first + 1; frame <= last; ++frame)
        if (values[(frame - 1) * channels] < 0 && values[frame * channels] >= 0) {
            if (firstCrossing < 0)
                firstCrossing = frame;
            else
                ++crossings;
            lastCrossing = frame;
        }
    return crossings ? double(crossings) * rate / double(lastCrossing - firstCrossing) : 0;
}

/// The seconds that the loud part of a sound lasts.
inline double loudSecondsOf(const QByteArray& bytes, int channels = 2, int rate = 44100, float loud = 0.05f)
{
    const auto [first, last] = loudFramesOf(bytes, channels, loud);
    return first < 0 ? 0 : double(last - first) / rate;
}

/// Runs the event loop in real time until the condition holds or the time is up; the sound server works
/// in real time.
[[nodiscard]] inline bool runUntil(const std::function<bool()>& condition, int milliseconds = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

inline void runFor(int milliseconds)
{
    (void)runUntil([] { return false; }, milliseconds);
}

} // namespace vindemar::test
