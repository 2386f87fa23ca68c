#pragma once

#include "platform/messaging/Mediator.h"
#include "platform/sound/Wav.h"
#include "platform/ui/PopUpLayer.h"
#include "recorder/AudioProxy.h"
#include "recorder/Recorder.h"
#include "recorder/WaveformRenderer.h"
#include "services/Services.h"
#include "shell/OrvelFacade.h"
#include "tests/platform/sound/Tones.h"
#include "tests/support/Screen.h"

#include <QProcess>

namespace vindemar::test {

/// Keeps what it is asked to save.
class MemoryAdaptor : public RecorderAdaptor {
public:
    void saveMp3Data(const QByteArray& bytes, const QString& name) override
    {
        saved << bytes;
        names << name;
        emit RecorderAdaptor::saved(true);
    }

    QList<QByteArray> saved;
    QStringList names;
};

/// A facade with the recorder's commands, views and two proxies, and a window to open the recorder in.
/// Sound goes through the machine's sound server: what is played into its "voice" speaker reaches the
/// microphone.
class Recording : public Screen {
protected:
    Recording()
    {
        registerRecorderSkins();
        PopUpLayer::setApplicationWindow(&window);
        registerServiceProxies(facade);
        registerRecorder(facade);
        journal = &facade.registerMediator<Journal>();
    }
    ~Recording() override { PopUpLayer::setApplicationWindow(nullptr); }

    void registerProxies()
    {
        record = &facade.registerProxy<AudioProxy>(RecorderNotifications::RECORD_PROXY_NAME, true, &adaptor);
        model = &facade.registerProxy<AudioProxy>(RecorderNotifications::MODEL_PROXY_NAME);
    }

    /// Plays a sound into the microphone, and waits until it has been played.
    void speak(const QByteArray& stereo)
    {
        const QString path = writeFile("spoken.wav", Wav{44100, 2, stereo}.write());
        QProcess player;
        player.start("paplay", {"--device=voice", path});
        ASSERT_TRUE(player.waitForStarted());
        ASSERT_TRUE(runUntil([&] { return player.state() == QProcess::NotRunning; }));
        ASSERT_EQ(player.exitCode(), 0) << player.readAllStandardError().toStdString();
    }

    /// Decodes an MP3 file through the sound layer.
    QByteArray decode(const QByteArray& mp3)
    {
        Mp3Decoder decoder;
        QByteArray frames;
        QObject::connect(&decoder, &Mp3Decoder::complete,
                         [&](const QByteArray& decoded) { frames = decoded; });
        decoder.load(QUrl::fromLocalFile(writeFile("saved.mp3", mp3)));
        EXPECT_TRUE(runUntil([&] { return !frames.isEmpty(); }));
        return frames;
    }

    /// Notes the recorder's notifications, by name, with their type where they have one.
    class Journal : public Mediator {
    public:
        Journal()
            : Mediator("Journal")
        {
            using namespace RecorderNotifications;
            const auto note = [this](auto name) {
                listen(name, [this, name](const auto&, const QString& type) {
                    entries << (type.isEmpty() ? QString(name) : QString(name) + " " + type);
                });
            };
            note(NO_MICROPHONE), note(GOT_MICROPHONE), note(RECORDING_STARTED), note(RECORDING_STOPPED),
                note(PLAYING_COMPLETE);
            note(MP3_LOAD_START), note(MP3_LOAD_COMPLETE), note(MP3_LOAD_ERROR), note(WAV_ENCODE_START);
            note(WAV_ENCODE_COMPLETE), note(MP3_ENCODE_START), note(MP3_ENCODE_COMPLETE),
                note(MP3_ENCODE_ERROR);
            note(CLEAR_WAVEFORM), note(CUT_WAVEFORM), note(COMPARE_TO), note(AUDIO_BYTES_READY);
        }
        QStringList entries;
    };

    OrvelFacade facade;
    Journal* journal = nullptr;
    MemoryAdaptor adaptor;
    AudioProxy* record = nullptr;
    AudioProxy* model = nullptr;
};

} // namespace vindemar::test
