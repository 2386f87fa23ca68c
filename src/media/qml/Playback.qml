import QtQuick
import QtMultimedia

MediaPlayer {
    property alias muted: output.muted
    property alias volume: output.volume

    audioOutput: AudioOutput {
        id: output
    }
}
