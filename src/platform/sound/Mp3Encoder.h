#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

namespace vindemar {

/// Encodes a float WAV file to MP3, a slice at a time from the event loop, so that the window stays
/// responsive: joint stereo at 128 kbit/s, or mono at 64.
class Mp3Encoder : public QObject {
    Q_OBJECT

public:
    /// Frames encoded in one step.
    static constexpr int FramesPerStep = 44100;

    Mp3Encoder();
    ~Mp3Encoder() override;

    /// Starts on the file; an encoding under way is dropped.
    void start(const QByteArray& wav);
    /// Encodes the whole file at once, without the event loop.
    static QByteArray encode(const QByteArray& wav);
    bool isRunning() const { return m_state != nullptr; }

signals:
    void progress(int percent);
    void complete(const QByteArray& mp3);
    void failed(const QString& message);

private:
    struct State;

    void step();

    std::unique_ptr<State> m_state;
};

} // namespace vindemar
