/*
 * Measures drawing a waveform and encoding MP3 on a synthetic stereo recording held in memory.
 * Drawing is compared with itself at two lengths, encoding with the same work done by direct calls
 * to LAME. The encoder behind the proxy reports by notification, so a facade that overhears it
 * tells the timed loop when to stop.
 */
#include "bench/Figure.h"
#include "platform/messaging/Facade.h"
#include "recorder/AudioProxy.h"
#include "recorder/WaveformRenderer.h"

#include <QCoreApplication>

#include <lame/lame.h>

#include <cmath>
#include <numbers>

namespace vindemar::bench {

namespace {

/// A voice-like recording: a tone that swells and fades every second.
QByteArray recording(double seconds)
{
    const auto frames = qsizetype(seconds * 44100);
    // A frame is two 32-bit floats, left and right, so 8 bytes: 60 seconds make 2,646,000 frames
    // and 21,168,000 bytes.
    QByteArray bytes(frames * 8, Qt::Uninitialized);
    auto* out = reinterpret_cast<float*>(bytes.data());
    for (qsizetype frame = 0; frame < frames; ++frame) {
        const double t = double(frame) / 44100;
        out[2 * frame] = out[2 * frame + 1] =
            float(0.4 * std::sin(std::numbers::pi * t) * std::sin(2 * std::numbers::pi * 220 * t));
    }
    return bytes;
}

/// Redraws the whole of a recording, as the panel does after Show all.
Measurement redraw(double seconds)
{
    const QByteArray data = recording(seconds);
    return timeOf(QString("redrawing %1 s").arg(seconds), [&](benchmark::State& state) {
        for (auto _ : state) {
            // The end of the range counts single floats, not frames: 5 seconds give 441,000.
            QImage image = WaveformRenderer::renderColumns(data, 0, double(data.size()) / 4, QSize(660, 180),
                                                           2, WaveformRenderer::RECORDED_COLOUR);
            benchmark::DoNotOptimize(image.bits());
        }
    });
}

/// Hears the end of an encoding.
class EncodingFacade : public Facade {
public:
    void send(const Notification& notification) override
    {
        // The bytes are kept first, then the notification goes on its normal way.
        if (notification.name() == QString(RecorderNotifications::MP3_ENCODE_COMPLETE))
            mp3 = notification.body(RecorderNotifications::MP3_ENCODE_COMPLETE);
        Facade::send(notification);
    }
    QByteArray mp3;
};

Measurement proxyEncoding()
{
    EncodingFacade facade;
    auto& proxy = facade.registerProxy<AudioProxy>("bench");
    *proxy.samples = recording(60);
    return timeOf("encoding a minute through the recorder", [&](benchmark::State& state) {
        for (auto _ : state) {
            // The result of the previous iteration must go, or the wait below would end at once.
            facade.mp3.clear();
            proxy.encodeWav();
            while (facade.mp3.isEmpty())
                QCoreApplication::processEvents();
        }
    });
}

Measurement bareEncoding()
{
    const QByteArray samples = recording(60);
    const int frames = int(samples.size() / 8);
    return timeOf("encoding a minute with the bare library", [&](benchmark::State& state) {
        for (auto _ : state) {
            lame_global_flags* lame = lame_init();
            lame_set_in_samplerate(lame, 44100);
            lame_set_num_channels(lame, 2);
            lame_set_mode(lame, JOINT_STEREO);
            lame_set_brate(lame, 128);
            lame_set_quality(lame, 5);
            lame_set_bWriteVbrTag(lame, 1);
            lame_init_params(lame);
            // LAME's documented worst case for the output, 1.25 bytes a frame plus 7200: 3,314,700
            // bytes for the minute.
            QByteArray mp3(int(1.25 * frames + 7200), Qt::Uninitialized);
            auto* out = reinterpret_cast<unsigned char*>(mp3.data());
            int size = lame_encode_buffer_interleaved_ieee_float(
                lame, reinterpret_cast<const float*>(samples.constData()), frames, out, int(mp3.size()));
            // The flush writes the frames still held in the encoder, so it goes behind the bytes
            // already written and gets only the room that is left.
            size += lame_encode_flush(lame, out + size, int(mp3.size()) - size);
            benchmark::DoNotOptimize(size);
            lame_close(lame);
        }
    });
}

} // namespace

QList<Figure> recorderFigures()
{
    // 600 seconds hold 120 times the data of 5, yet may take only twice as long to draw, so the
    // cost must hardly depend on length.
    return {
        {"waveform", 2, [] { return redraw(600); }, [] { return redraw(5); }},
        {"mp3", 1.2, proxyEncoding, bareEncoding},
    };
}

} // namespace vindemar::bench
