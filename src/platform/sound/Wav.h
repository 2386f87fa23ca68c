#pragma once

#include <QByteArray>

#include <optional>

namespace vindemar {

/// A RIFF/WAVE file of 32-bit float samples, held in memory.
struct Wav {
    int sampleRate = 44100;
    int channels = 2;
    /// Interleaved 32-bit floats.
    QByteArray samples;

    QByteArray write() const;
    /// None unless the bytes are a float WAV file such as `write` makes.
    static std::optional<Wav> read(const QByteArray& bytes);

    /// Where the samples lie in a file, found without copying them.
    struct Layout {
        int sampleRate;
        int channels;
        qsizetype offset;
        qsizetype size;
    };
    static std::optional<Layout> layoutOf(const QByteArray& bytes);
};

} // namespace vindemar
