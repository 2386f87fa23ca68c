#pragma once

#include "platform/messaging/Notification.h"

#include <QByteArray>

#include <memory>

namespace vindemar {

/// A recording: interleaved stereo frames of two 32-bit floats at 44.1 kHz. Positions in it are float
/// indexes, a byte offset divided by 4. It is shared, so that the drawing sees a recording grow.
using Samples = std::shared_ptr<QByteArray>;

struct ByteProgress {
    qint64 bytesLoaded = 0;
    qint64 bytesTotal = 0;
};

/// A range of a recording, in float indexes.
struct SampleRange {
    double left = 0;
    double right = 0;
};

/// The recorder's notifications. Those about one recording carry the name of the sending audio proxy as
/// their type, so that each panel acts only on its own.
namespace RecorderNotifications {

inline constexpr auto RECORD_PROXY_NAME = "recorder/record_proxy";
inline constexpr auto MODEL_PROXY_NAME = "recorder/model_proxy";
/// The data key under which the address of the audio that an exercise played last is kept: the model
/// recording to compare with.
inline constexpr auto LAST_PLAYED_AUDIO_KEY = "lastPlayedAudioInExerise";

inline constexpr NotificationName<> STARTUP{"recorder/startup"};
inline constexpr NotificationName<Samples> AUDIO_BYTES_READY{"recorder/audio_bytes_ready"};
inline constexpr NotificationName<double> PLAYHEAD_POSITION{"recorder/playhead_position"};
inline constexpr NotificationName<double> INPUT_LEVEL{"recorder/input_level"};
inline constexpr NotificationName<> MP3_LOAD_START{"recorder/mp3_load_start"};
inline constexpr NotificationName<ByteProgress> MP3_LOAD_PROGRESS{"recorder/mp3_load_progress"};
inline constexpr NotificationName<> MP3_LOAD_COMPLETE{"recorder/mp3_load_complete"};
/// The model recording could not be loaded or decoded; the body says why.
inline constexpr NotificationName<QString> MP3_LOAD_ERROR{"recorder/mp3_load_error"};
inline constexpr NotificationName<> WAV_ENCODE_START{"recorder/wav_encode_start"};
inline constexpr NotificationName<> WAV_ENCODE_COMPLETE{"recorder/wav_encode_complete"};
inline constexpr NotificationName<> MP3_ENCODE_START{"recorder/mp3_encode_start"};
inline constexpr NotificationName<ByteProgress> MP3_ENCODE_PROGRESS{"recorder/mp3_encode_progress"};
inline constexpr NotificationName<QByteArray> MP3_ENCODE_COMPLETE{"recorder/mp3_encode_complete"};
inline constexpr NotificationName<QString> MP3_ENCODE_ERROR{"recorder/mp3_encode_error"};
inline constexpr NotificationName<bool> MP3_SAVE_COMPLETE{"recorder/mp3_save_complete"};
inline constexpr NotificationName<SampleRange> CUT_WAVEFORM{"recorder/cut_waveform"};
inline constexpr NotificationName<> CLEAR_WAVEFORM{"recorder/clear_waveform"};
inline constexpr NotificationName<> RECORDING_STARTED{"recorder/recording_started"};
inline constexpr NotificationName<> RECORDING_STOPPED{"recorder/recording_stopped"};
inline constexpr NotificationName<QString> COMPARE_TO{"recorder/compare_to"};
inline constexpr NotificationName<> PLAYING_COMPLETE{"recorder/playing_complete"};
inline constexpr NotificationName<> NO_MICROPHONE{"recorder/no_microphone"};
inline constexpr NotificationName<> GOT_MICROPHONE{"recorder/got_microphone"};

} // namespace RecorderNotifications

/// What a panel asks of the recorder window.
enum class RecorderEvent { ChangeState, Help, Weblink, Minimize, Maximize, Compare, Show };

} // namespace vindemar
