#pragma once

#include <QByteArray>

namespace vindemar {

/// Tells how long an MP3 clip runs from its frames, also while its file is still arriving, whatever the
/// file's first frame says of its length, or whether it has one.
class ClipLength {
public:
    /// The sound held by the whole frames at the start of an MP3 file's bytes, in milliseconds, and
    /// where those frames end; a leading tag is skipped.
    struct Frames {
        double milliseconds = 0;
        qsizetype end = 0;
    };
    static Frames framesIn(const QByteArray& bytes);
    /// The length of a file of `total` bytes whose first part is `arrived`, in seconds; 0 while the
    /// part holds no sound.
    static double estimate(const QByteArray& arrived, qint64 total);
};

} // namespace vindemar
