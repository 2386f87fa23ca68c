#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <cstring>

namespace vindemar::test {

/// Listens to what the sound server plays through its "out" speaker, as a person in the room would,
/// and tells which streams of this program the server is mixing.
///
/// Other programs that share the server play into it too, so a test that listens runs alone.
class Ear {
public:
    Ear()
    {
        // Without a latency of its own the recorder hands over what it heard in pieces of two seconds.
        m_listener.start("parec", {"--device=out.monitor", "--raw", "--format=float32le", "--channels=2",
                                   "--rate=44100", "--latency-msec=20"});
        m_listening = m_listener.waitForStarted(5000)
                      && QTest::qWaitFor([this] { return m_listener.bytesAvailable() > 4410 * 8; }, 5000);
        m_listener.readAll();
    }
    ~Ear()
    {
        m_listener.terminate();
        m_listener.waitForFinished(2000);
    }
    Ear(const Ear&) = delete;
    Ear& operator=(const Ear&) = delete;

    /// Whether there is a sound server to listen to.
    bool canHear() const { return m_listening && soundingStreams() >= 0; }

    /// Waits until a stream of this program sounds and the speaker carries more than silence.
    bool hearsSound(int milliseconds = 10000)
    {
        m_listener.readAll();
        return QTest::qWaitFor([this] { return soundingStreams() > 0 && loudestOfWhatCame() > Quiet; },
                               milliseconds);
    }
    /// Waits until the speaker carries more than silence, from whichever program: a web page sounds from
    /// a process of the web engine.
    bool hearsPageSound(int milliseconds = 10000)
    {
        m_listener.readAll();
        return QTest::qWaitFor([this] { return loudestOfWhatCame() > Quiet; }, milliseconds);
    }

    /// Listens for that long; true when nothing but silence came out of the speaker.
    bool hearsSilence(int milliseconds = 800)
    {
        // What the server had already taken before the silence began.
        QTest::qWait(150);
        m_listener.readAll();
        double loudest = 0;
        QElapsedTimer listening;
        listening.start();
        while (listening.elapsed() < milliseconds) {
            QTest::qWait(50);
            loudest = std::max(loudest, loudestOfWhatCame());
        }
        return loudest <= Quiet;
    }

    /// The streams of this program that the sound server mixes right now; -1 when there is no server.
    static int soundingStreams()
    {
        QProcess pactl;
        pactl.start("pactl", {"list", "sink-inputs"});
        if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
            return -1;
        const QString ours =
            QString("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid());
        int streams = 0;
        for (const QString& stream : QString::fromUtf8(pactl.readAllStandardOutput()).split("Sink Input #")) {
            if (stream.contains(ours) && stream.contains("Corked: no"))
                ++streams;
        }
        return streams;
    }

private:
    static constexpr double Quiet = 0.01;

    double loudestOfWhatCame()
    {
        const QByteArray bytes = m_listener.readAll();
        double loudest = 0;
        for (qsizetype at = 0; at + 4 <= bytes.size(); at += 4) {
            float sample;
            std::memcpy(&sample, bytes.constData() + at, 4);
            loudest = std::max(loudest, double(std::fabs(sample)));
        }
        return loudest;
    }

    QProcess m_listener;
    bool m_listening = false;
};

} // namespace vindemar::test
