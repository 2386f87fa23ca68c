import QtQuick
import QtQuick.Layouts
import Vindemar.Media
import Vindemar.Ui

// The clip of an audio widget: its icon and a full player. The widget skin places this below its chrome;
// `host` is the widget, whose address of the clip the player streams. A narrow widget gives the icon's
// room to the position bar, so that a finger can move it; the widget's chrome shows the same icon.
RowLayout {
    id: content

    required property QtObject host
    property alias audioPlayer: player

    spacing: Theme.gap

    Image {
        objectName: "audio_icon"
        visible: content.width >= 240
        source: "audio_icon.svg"
        sourceSize: Qt.size(24, 24)
        Layout.alignment: Qt.AlignVCenter
    }

    AudioPlayer {
        id: player

        objectName: "audioPlayer"
        src: content.host && content.host.audioUrl ? content.host.audioUrl : ""
        controls: "full"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
    }
}
