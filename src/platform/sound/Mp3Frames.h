#pragma once

#include <QAudioFormat>
#include <QByteArray>

#include <memory>

namespace vindemar {

/// Decodes an MP3 file's bytes to 16-bit samples at the file's own rate and channels, a piece at a time
/// and at once, without the media backend: a clip's first second is ready within milliseconds.
class Mp3Frames {
public:
    Mp3Frames();
    ~Mp3Frames();
    Mp3Frames(const Mp3Frames&) = delete;
    Mp3Frames& operator=(const Mp3Frames&) = delete;

    /// Decodes what these bytes complete, following on from the earlier pieces; the samples are
    /// interleaved. False once the bytes cannot be read as MP3.
    bool decode(const QByteArray& piece, QByteArray& samples);
    /// Invalid until the first frame has been decoded.
    QAudioFormat format() const { return m_format; }

private:
    struct Decoder;
    std::unique_ptr<Decoder> m_decoder;
    QAudioFormat m_format;
};

} // namespace vindemar
