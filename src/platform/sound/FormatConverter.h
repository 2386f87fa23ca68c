#pragma once

#include <QAudioFormat>
#include <QByteArray>

namespace vindemar {

/// Turns a stream of audio in one format into another: sample type, channel count and rate.
///
/// Channels are averaged down to mono and copied up from it; the rate changes by linear interpolation,
/// which is plenty for a voice. It keeps its place between calls, so a stream may arrive in pieces of
/// any size.
class FormatConverter {
public:
    FormatConverter(const QAudioFormat& from, const QAudioFormat& to);

    QByteArray convert(const QByteArray& input);
    bool isIdentity() const { return m_from == m_to; }

    /// The float sample of one value of the given format.
    static float readSample(const char* data, QAudioFormat::SampleFormat format);
    static void writeSample(char* data, QAudioFormat::SampleFormat format, float value);

private:
    QAudioFormat m_from;
    QAudioFormat m_to;
    /// Where the next output frame falls, in input frames after the last frame of the previous piece.
    double m_position = 0;
    std::vector<float> m_previousFrame;
    QByteArray m_partialFrame;
};

} // namespace vindemar
